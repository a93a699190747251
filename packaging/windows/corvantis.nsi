; The Corvantis installer for 64-bit Windows (NSIS 3), made by make_installer.sh:
;   makensis -DCONFIG=BUILD/packaging/windows/installer.nsh -DFILES=install.nsh
;            -DUNFILES=uninstall_files.nsh -DUNFOLDERS=uninstall_folders.nsh
;            -DOUTFILE=Corvantis-VERSION-setup.exe [-DSIGN=sign.sh] corvantis.nsi
; For all users into Program Files (with administrator rights, asked for once, when chosen), or
; for the current user into their own programs folder (asking for none): chosen on a page, or
; with /AllUsers or /CurrentUser on the command line (a silent install takes /S).
; An install replaces the install of its mode: the earlier version (or the same), in the folder
; its entry names and in the folder chosen, is uninstalled first by its own uninstaller, so that
; exactly the new version's files are there, with one entry and one shortcut; a later version
; is refused. A Corvantis running from one of those folders is found before anything changes,
; and the user asked to close it. The uninstaller removes the files the installer installed, by
; name, and the folder; the Start menu shortcut and the installed apps' entry only when the
; entry names its folder, and only once every file is gone.
;
; Exit codes, of the installer and of an uninstaller started with _?=FOLDER (without it, an
; NSIS uninstaller copies itself away, starts the copy and returns at once):
;   0 done; 1 cancelled by the user; 2 stopped by NSIS (a file it could not write);
;   3 a later version is installed; 4 Corvantis is running; 5 no administrator rights for an
;   install for all users; 6 the earlier install could not be uninstalled; 7 files of the
;   install could not be removed.

Unicode true
Target amd64-unicode  ; the 64-bit stub: the program is 64-bit, and a 64-bit Windows may lack WoW64
!include "${CONFIG}"

!define PRODUCT "Corvantis"
!define PROGRAM "corvantis.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define EXIT_LATER_VERSION 3
!define EXIT_PROGRAM_RUNNING 4
!define EXIT_NO_RIGHTS 5
!define EXIT_EARLIER_KEPT 6
!define EXIT_FILES_LEFT 7

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!ifdef SIGN
    ; Signed by the command SIGN (sign.sh): the uninstaller before the installer holds it, the
    ; installer once it is written.
    !uninstfinalize '"${SIGN}" "%1"' = 0
    !finalize '"${SIGN}" "%1"' = 0
!endif
BrandingText "${PRODUCT} ${PRODUCT_VERSION}"
; The same files make the same installer: no file times in its data, a compression without
; randomness.
SetDateSave off
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS Win10
; No elevation at the start: an install for the current user needs none, an administrator's
; neither; one for all users asks for it when chosen (install_mode.nsh).
RequestExecutionLevel user

VIProductVersion "${PRODUCT_WINDOWS_VERSION}"
VIFileVersion "${PRODUCT_WINDOWS_VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT_COPYRIGHT}"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WordFunc.nsh
!include nsDialogs.nsh
!include "${__FILEDIR__}/install_mode.nsh"
!include "${__FILEDIR__}/running_program.nsh"

!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define MUI_ABORTWARNING

; The run started elevated for all users goes on from the folder's page.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipInElevatedRun
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
Page custom InstallModePage InstallModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE InstallFolderPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The window's languages; the installer speaks the one of the user's Windows, else English.
; The mode page's texts are the language files' own (they give them where this is defined).
!define MULTIUSER_INSTALLMODEPAGE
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

Var chosenFolder   ; a folder given with /D=, which stays whatever the mode
Var laterVersion   ; the version of this mode's install, when later than this one
Var earlierFolder  ; an install being replaced, and its uninstaller's exit code
Var earlierExit
Var upgrade        ; 1 in an uninstaller run by the next version's installer (/Upgrade)
Var allUsersButton

!include "${__FILEDIR__}/installer_messages.nsh"
!insertmacro INSTALL_MODE_FUNCTIONS ""
!insertmacro INSTALL_MODE_FUNCTIONS "un."
!insertmacro RUNNING_PROGRAM_FUNCTIONS ""
!insertmacro RUNNING_PROGRAM_FUNCTIONS "un."

; $INSTDIR for $installMode: the folder its entry names, else the mode's own, unless /D= chose.
Function UseInstallFolder
    Call UseInstallMode
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $INSTDIR == ""
        ${If} $installMode == AllUsers
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${Else}
            GetKnownFolderPath $INSTDIR {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}  ; UserProgramFiles
            StrCmp $INSTDIR "" 0 +2
                StrCpy $INSTDIR "$LOCALAPPDATA\Programs"
            StrCpy $INSTDIR "$INSTDIR\${PRODUCT}"
        ${EndIf}
    ${EndIf}
    ${If} $chosenFolder != ""
        StrCpy $INSTDIR $chosenFolder
    ${EndIf}
FunctionEnd

; Ends the run with an exit code, a silent one too.
!macro QUIT_WITH CODE
    SetErrorLevel ${CODE}
    Quit
!macroend

Function .onInit
    StrCpy $chosenFolder $INSTDIR
    ; The mode of an earlier install, else the current user's, unless the command line says.
    StrCpy $installMode CurrentUser
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${AndIf} $1 != ""
        StrCpy $installMode AllUsers
    ${EndIf}
    Call ReadModeOptions
    Call UseInstallFolder
    ${If} $installMode == AllUsers
    ${AndIf} $administrator == 0
        ${If} $elevatedRun == 1  ; elevated, and still without the rights
            MessageBox MB_OK|MB_ICONSTOP "$(allUsersNeedRights)" /SD IDOK
            !insertmacro QUIT_WITH ${EXIT_NO_RIGHTS}
        ${ElseIf} ${Silent}
            Call RunElevated
            ${If} $elevatedExit == ""
                MessageBox MB_OK|MB_ICONSTOP "$(allUsersNeedRights)" /SD IDOK
                !insertmacro QUIT_WITH ${EXIT_NO_RIGHTS}
            ${EndIf}
            !insertmacro QUIT_WITH $elevatedExit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function SkipInElevatedRun
    ${If} $elevatedRun == 1
        Abort
    ${EndIf}
FunctionEnd

Function InstallModePage
    Call SkipInElevatedRun
    !insertmacro MUI_HEADER_TEXT "$(MULTIUSER_TEXT_INSTALLMODE_TITLE)" "$(MULTIUSER_TEXT_INSTALLMODE_SUBTITLE)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 2u 100% 42u "$(MULTIUSER_INNERTEXT_INSTALLMODE_TOP)"
    Pop $0
    ${NSD_CreateRadioButton} 15u 50u -15u 10u "$(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)"
    Pop $allUsersButton
    ${NSD_CreateRadioButton} 15u 70u -15u 10u "$(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)"
    Pop $0
    ${If} $installMode == AllUsers
        ${NSD_Check} $allUsersButton
    ${Else}
        ${NSD_Check} $0
    ${EndIf}
    nsDialogs::Show
FunctionEnd

; For all users without the rights: the installer goes on elevated, from the folder's page, and
; this run ends with that one's exit code; if Windows does not start it, the choice stays open.
Function InstallModePageLeave
    ${NSD_GetState} $allUsersButton $0
    ${If} $0 == ${BST_CHECKED}
        ${If} $administrator == 0
            HideWindow
            Call RunElevated
            ${If} $elevatedExit == ""
                ShowWindow $HWNDPARENT ${SW_SHOW}
                MessageBox MB_OK|MB_ICONSTOP "$(allUsersNeedRights)"
                Abort
            ${EndIf}
            !insertmacro QUIT_WITH $elevatedExit
        ${EndIf}
        StrCpy $installMode AllUsers
    ${Else}
        StrCpy $installMode CurrentUser
    ${EndIf}
    Call UseInstallFolder
FunctionEnd

; $laterVersion: the version this mode's entry names when it is later than this installer's.
Function FindLaterVersion
    ReadRegStr $laterVersion SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $laterVersion != ""
        ${VersionCompare} $laterVersion "${PRODUCT_VERSION}" $0
        ${If} $0 != 1
            StrCpy $laterVersion ""
        ${EndIf}
    ${EndIf}
FunctionEnd

; Every folder whose files this install replaces: the chosen one, and the one the entry names.
; $programRuns is 1 when the user left a Corvantis running in one of them.
Function AskToCloseAnyProgram
    StrCpy $programFolder $INSTDIR
    Call AskToCloseProgram
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $programRuns == 0
    ${AndIf} $0 != ""
    ${AndIf} $0 != $INSTDIR
        StrCpy $programFolder $0
        Call AskToCloseProgram
    ${EndIf}
FunctionEnd

; What would refuse the install, told on the folder's page, where another choice can be made.
Function InstallFolderPageLeave
    Call FindLaterVersion
    ${If} $laterVersion != ""
        MessageBox MB_OK|MB_ICONSTOP "$(laterInstalled)"
        Abort
    ${EndIf}
    Call AskToCloseAnyProgram
    ${If} $programRuns == 1
        Abort
    ${EndIf}
FunctionEnd

; Runs the earlier install's uninstaller in its folder, silently and waiting for it; on failure
; the install stops, nothing of it done.
!macro RUN_EARLIER_UNINSTALLER FOLDER OPTIONS
    StrCpy $earlierFolder "${FOLDER}"
    ClearErrors
    ExecWait '"$earlierFolder\${UNINSTALLER}" /S /$installMode ${OPTIONS} _?=$earlierFolder' $earlierExit
    ${If} ${Errors}
    ${OrIf} $earlierExit != 0
        MessageBox MB_OK|MB_ICONSTOP "$(earlierNotRemoved)" /SD IDOK
        !insertmacro QUIT_WITH ${EXIT_EARLIER_KEPT}
    ${EndIf}
!macroend

; The install of this mode in another folder goes whole, its entry with it; the one in this
; folder leaves its entry and shortcut to the new files, which take their place.
Function RemoveEarlierInstall
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
    ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
        !insertmacro RUN_EARLIER_UNINSTALLER $0 ""
        Delete "$earlierFolder\${UNINSTALLER}"
        RMDir "$earlierFolder"
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        !insertmacro RUN_EARLIER_UNINSTALLER $INSTDIR /Upgrade
    ${EndIf}
FunctionEnd

Section "Install"
    Call FindLaterVersion
    ${If} $laterVersion != ""
        MessageBox MB_OK|MB_ICONSTOP "$(laterInstalled)" /SD IDOK
        !insertmacro QUIT_WITH ${EXIT_LATER_VERSION}
    ${EndIf}
    Call AskToCloseAnyProgram
    ${If} $programRuns == 1
        !insertmacro QUIT_WITH ${EXIT_PROGRAM_RUNNING}
    ${EndIf}
    Call RemoveEarlierInstall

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
        '"$INSTDIR\${UNINSTALLER}" /$installMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /$installMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    ; The uninstaller removes the folder it is in ($INSTDIR, or _?=). Without /CurrentUser or
    ; /AllUsers, the mode is the one whose entry names this folder.
    StrCpy $installMode ""
    Call un.ReadModeOptions
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 /Upgrade $1
    StrCpy $upgrade 0
    ${IfNot} ${Errors}
        StrCpy $upgrade 1
    ${EndIf}
    ${If} $installMode == ""
        StrCpy $installMode CurrentUser
        ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $0 != $INSTDIR
        ${AndIf} $1 == $INSTDIR
            StrCpy $installMode AllUsers
        ${EndIf}
    ${EndIf}
    Call un.UseInstallMode
    ${If} $installMode == AllUsers
    ${AndIf} $administrator == 0
        ${If} $elevatedRun == 0
            Call un.RunElevated
            ${If} $elevatedExit != ""
                !insertmacro QUIT_WITH $elevatedExit
            ${EndIf}
        ${EndIf}
        MessageBox MB_OK|MB_ICONSTOP "$(removalNeedsRights)" /SD IDOK
        !insertmacro QUIT_WITH ${EXIT_NO_RIGHTS}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    StrCpy $programFolder $INSTDIR
    Call un.AskToCloseProgram
    ${If} $programRuns == 1
        !insertmacro QUIT_WITH ${EXIT_PROGRAM_RUNNING}
    ${EndIf}

    ClearErrors
    !include "${UNFILES}"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$(filesLeft)" /SD IDOK
        !insertmacro QUIT_WITH ${EXIT_FILES_LEFT}
    ${EndIf}
    !include "${UNFOLDERS}"
    ; The next version's installer keeps the uninstaller (which runs) and the folder, and
    ; writes the entry and the shortcut anew.
    ${If} $upgrade == 0
        Delete "$INSTDIR\${UNINSTALLER}"
        RMDir "$INSTDIR"
        ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $0 == $INSTDIR
            Delete "$SMPROGRAMS\${PRODUCT}.lnk"
            DeleteRegKey SHCTX "${UNINSTALL_KEY}"
        ${EndIf}
    ${EndIf}
SectionEnd
