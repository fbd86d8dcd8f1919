# What the Windows packaging and its checks share: the DLLs a PE file imports, and the DLLs
# every Windows 10 or 11 machine has. Sourced.

# imports <file>: the DLL names the file imports, one a line, as written in it.
imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

# is_system_dll <name>: part of Windows itself (or of its API sets), never shipped beside a program.
is_system_dll() {
    case "${1,,}" in
    api-ms-win-* | ext-ms-* | advapi32.dll | comctl32.dll | comdlg32.dll | d2d1.dll | d3d9.dll | \
        d3d11.dll | dwmapi.dll | dwrite.dll | dxgi.dll | gdi32.dll | imm32.dll | kernel32.dll | \
        msvcrt.dll | netapi32.dll | ole32.dll | oleaut32.dll | shell32.dll | shlwapi.dll | \
        user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | winspool.drv | \
        ws2_32.dll | wtsapi32.dll | authz.dll | mpr.dll | setupapi.dll | ntdll.dll | \
        shcore.dll | crypt32.dll | bcrypt.dll | secur32.dll | dnsapi.dll | iphlpapi.dll | \
        opengl32.dll | comdlg32.dll | rpcrt4.dll | cfgmgr32.dll | dxguid.dll | d3d12.dll | \
        dcomp.dll | wininet.dll | hid.dll | psapi.dll)
        return 0 ;;
    esac
    return 1
}
