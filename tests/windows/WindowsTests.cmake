# How the tests of the Windows build run: under Wine (windows/run_wine.sh), one at a time, in
# one Wine prefix that the wine_prefix test makes first.
set(QUARN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
add_test(NAME wine_prefix
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/make_prefix.sh ${QUARN_WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300 LABELS windows)

# A test program carries the program's version resource, which it reads as the program does.
# A window test takes "-platform offscreen" on its command line: Wine does not pass Qt's
# environment variables on to the program.
function(quarn_add_wine_test name labels)
    set(platform)
    if(labels STREQUAL "gui")
        set(platform -platform offscreen)
    endif()
    target_link_libraries(${name} PRIVATE quarn_version_resource)
    add_test(NAME ${name}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run_wine.sh ${QUARN_WINE_PREFIX}
                     ${QUARN_QT_MINGW} $<TARGET_FILE:${name}> ${platform})
    set_tests_properties(${name} PROPERTIES LABELS "windows;${labels}" TIMEOUT 300
                                            FIXTURES_REQUIRED wine RUN_SERIAL ON
                                            ENVIRONMENT QUARN_SETTINGS_FOLDER=${QUARN_SETTINGS_FOLDER})
endfunction()

# The zip and the installer, and the installed program driven by keys in a real X server.
function(quarn_add_wine_e2e)
    add_test(NAME e2e_wine
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/e2e_wine.sh ${QUARN_WINE_PREFIX}
                     ${QUARN_ZIP} ${QUARN_SETUP} ${CMAKE_BINARY_DIR}/e2e-shots
                     ${QUARN_BUILD_NUMBER})
    set_tests_properties(e2e_wine PROPERTIES LABELS "windows;e2e" TIMEOUT 600
                                             FIXTURES_REQUIRED wine RUN_SERIAL ON
                                             ENVIRONMENT QUARN_SETTINGS_FOLDER=${QUARN_SETTINGS_FOLDER})
endfunction()
