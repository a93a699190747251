; The Corvantis installer for 64-bit Windows (NSIS 3), made by scripts/package-windows:
;   makensis -DCONFIG=BUILD/packaging/windows/installer.nsh -DFILES=install.nsh
;            -DUNFILES=uninstall.nsh -DOUTFILE=Corvantis-VERSION-setup.exe corvantis.nsi
; For all users into Program Files (with administrator rights), or for the current user into
; their own programs folder (without): chosen on a page, or with /AllUsers or /CurrentUser on
; the command line (a silent install takes /S). The uninstaller removes everything the
; installer made: the files it installed, by name, the Start menu shortcut, the entry in the
; installed apps, and the folder.

Unicode true
Target amd64-unicode  ; the 64-bit stub: the program is 64-bit, and a 64-bit Windows may lack WoW64
!include "${CONFIG}"

!define PRODUCT "Corvantis"
!define PROGRAM "corvantis.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${PRODUCT_VERSION}"
; The same files make the same installer: no file times in its data, a compression without
; randomness.
SetDateSave off
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS Win10

VIProductVersion "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT_COPYRIGHT}"

; Both modes, the one of an earlier install chosen again, into the folder it used.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The window's languages; the installer speaks the one of the user's Windows, else English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Hebrew"

Var chosenFolder
Var ownFolder

Function .onInit
    ; A folder given with /D= stays, whichever mode the defaults below would give.
    StrCpy $chosenFolder $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $chosenFolder != ""
        StrCpy $INSTDIR $chosenFolder
    ${EndIf}
FunctionEnd

Section "Install"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    ; The entry in the installed apps, under HKLM for all users, HKCU for one (SHCTX follows
    ; the mode). The uninstaller is told its mode, which its own defaults would not know.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PRODUCT_PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${PRODUCT_HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    ; The uninstaller removes the folder it is in. MultiUser's defaults would take the folder of
    ; the install of its mode from the registry, and an administrator's default mode is all
    ; users, even for the uninstaller of a user's own install: without /CurrentUser or
    ; /AllUsers, the mode is the one whose entry names this folder.
    StrCpy $ownFolder $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    ${GetParameters} $0
    ${GetOptions} $0 "/CurrentUser" $1
    ${If} ${Errors}
        ${GetOptions} $0 "/AllUsers" $1
        ${If} ${Errors}
            ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
            ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
            ${If} $1 == $ownFolder
                Call un.MultiUser.InstallMode.CurrentUser
            ${ElseIf} $2 == $ownFolder
                Call un.MultiUser.InstallMode.AllUsers
            ${EndIf}
        ${EndIf}
    ${EndIf}
    StrCpy $INSTDIR $ownFolder
FunctionEnd

Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
