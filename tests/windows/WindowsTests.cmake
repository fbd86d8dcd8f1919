# The tests of the Windows build, run under Wine (tests/windows/run_wine.sh) one at a time in
# one Wine prefix that the wine_prefix test makes first. The Linux-only cases stay out: the
# full-disk and unprivileged wrappers, the X server and package tests, the fuzzers; and, until
# their expectations are made for both systems, the tests that hold Linux paths, XDG folders or
# locale texts in their tables (test_Paths, test_Settings) and
# test_TextFile (it measures memory with getrusage).
add_library(quarn_test_support STATIC support/TestWindow.h support/TestWindow.cpp
                                      support/TestTable.h support/TestEntries.h
                                      support/TestFiles.h)
target_include_directories(quarn_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(quarn_test_support PUBLIC quarn_window Qt6::Test)

set(QUARN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
add_test(NAME wine_prefix
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/make_prefix.sh ${QUARN_WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300 LABELS windows)

# A window test takes "-platform offscreen" on its command line: Wine does not pass Qt's
# environment variables on to the program.
function(quarn_add_test name)
    cmake_parse_arguments(ARG "" "WRAPPER" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    set(platform)
    if(ARG_LABELS STREQUAL "gui")
        set(platform -platform offscreen)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test quarn_version_resource)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
    add_test(NAME ${name}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run_wine.sh ${QUARN_WINE_PREFIX}
                     ${QUARN_QT_MINGW} $<TARGET_FILE:${name}> ${platform})
    set_tests_properties(${name} PROPERTIES LABELS "windows;${ARG_LABELS}" TIMEOUT 300
                                            FIXTURES_REQUIRED wine RUN_SERIAL ON)
endfunction()

quarn_add_test(test_uUtility SOURCES test_uUtility.cpp LIBRARIES quarn_platform LABELS unit)
quarn_add_test(test_IniFile SOURCES test_IniFile.cpp LIBRARIES quarn_platform LABELS unit)
quarn_add_test(test_Version SOURCES test_Version.cpp LIBRARIES quarn_platform LABELS unit)
quarn_add_test(test_Placement SOURCES test_Placement.cpp LIBRARIES quarn_placement LABELS unit)
quarn_add_test(test_SettingsRecords SOURCES test_SettingsRecords.cpp LIBRARIES quarn_placement
               LABELS unit)
quarn_add_test(test_ChannelTable SOURCES test_ChannelTable.cpp LIBRARIES quarn_plan LABELS unit)
quarn_add_test(test_FreqList SOURCES test_FreqList.cpp LIBRARIES quarn_plan LABELS unit)
quarn_add_test(test_ChirpCsv SOURCES test_ChirpCsv.cpp LIBRARIES quarn_plan LABELS unit)
quarn_add_test(test_WindowsPlatform SOURCES test_WindowsPlatform.cpp LIBRARIES quarn_plan
               LABELS unit)
quarn_add_test(test_MainWindow SOURCES test_MainWindow.cpp LIBRARIES quarn_test_support LABELS gui)
list(JOIN QUARN_WINDOW_ICON_SIZES "," icon_sizes)
target_compile_definitions(test_MainWindow PRIVATE QUARN_WINDOW_ICON_SIZES=${icon_sizes})
quarn_add_test(test_ListFile SOURCES test_ListFile.cpp LIBRARIES quarn_test_support LABELS gui)
quarn_add_test(test_LogPage SOURCES test_LogPage.cpp LIBRARIES quarn_test_support LABELS gui)
quarn_add_test(test_ChirpMenu SOURCES test_ChirpMenu.cpp LIBRARIES quarn_test_support LABELS gui)
quarn_add_test(test_History SOURCES test_History.cpp LIBRARIES quarn_test_support LABELS gui)
quarn_add_test(test_GridMarks SOURCES test_GridMarks.cpp LIBRARIES quarn_test_support LABELS gui)
quarn_add_test(test_Drops SOURCES test_Drops.cpp LIBRARIES quarn_test_support LABELS gui)
quarn_add_test(test_ChannelCard SOURCES test_ChannelCard.cpp LIBRARIES quarn_test_support
               LABELS gui)

# The zip and the installer, and the installed program driven by keys in a real X server.
add_test(NAME e2e_wine
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/e2e_wine.sh ${QUARN_WINE_PREFIX} ${QUARN_ZIP}
                 ${QUARN_SETUP} ${CMAKE_BINARY_DIR}/e2e-shots ${QUARN_BUILD_NUMBER})
set_tests_properties(e2e_wine PROPERTIES LABELS "windows;e2e" TIMEOUT 600
                                         FIXTURES_REQUIRED wine RUN_SERIAL ON)
