; The install's mode: for all users (the entry in the installed apps under HKLM, the shortcut in
; all users' Start menu, Program Files: administrator rights) or for the current user (HKCU,
; their own Start menu and programs folder: no rights asked for). The installer and the
; uninstaller run with the rights of whoever starts them; where all users need administrator
; rights that the process lacks, it starts itself once more through Windows' elevation (the one
; question the user is asked) and waits for that run.

Var installMode    ; AllUsers or CurrentUser
Var administrator  ; 1 where this process has administrator rights
Var elevatedRun    ; 1 in the run that another started elevated (/Elevated)
Var elevatedExit   ; the exit code of that run

!macro INSTALL_MODE_FUNCTIONS UN
; The shell's folders ($SMPROGRAMS) and SHCTX of $installMode.
Function ${UN}UseInstallMode
    ${If} $installMode == AllUsers
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; The process's rights, and the command line's /Elevated and mode (/AllUsers, /CurrentUser),
; which sets $installMode when given.
Function ${UN}ReadModeOptions
    Push $0
    Push $1
    UserInfo::GetAccountType
    Pop $0
    StrCpy $administrator 0
    StrCmp $0 Admin 0 +2
        StrCpy $administrator 1
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 /Elevated $1
    StrCpy $elevatedRun 0
    ${IfNot} ${Errors}
        StrCpy $elevatedRun 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 /AllUsers $1
    ${IfNot} ${Errors}
        StrCpy $installMode AllUsers
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 /CurrentUser $1
    ${IfNot} ${Errors}
        StrCpy $installMode CurrentUser
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; Starts this program once more with administrator rights, Windows asking the user, with
; /Elevated /AllUsers before its own parameters (/D= and _?= must stay last), and waits for
; it: $elevatedExit is its exit code, or "" when it did not start (the user said no).
Function ${UN}RunElevated
    Push $0
    Push $1
    Push $2
    ${GetParameters} $0
    ; SHELLEXECUTEINFOW as 64-bit Windows lays it out: the System plugin packs a structure as
    ; written, so the padding after nShow and after dwHotKey is spelt out. 0x40 asks for the
    ; process's handle.
    System::Call '*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w "/Elevated /AllUsers $0", \
                     p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i .r2'
    StrCpy $elevatedExit ""
    ${If} $2 <> 0
        System::Call '*$1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r2)'
        System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
        System::Call 'kernel32::GetExitCodeProcess(p r2, *i .r0) i .r1'
        System::Call 'kernel32::CloseHandle(p r2)'
        StrCpy $elevatedExit $0
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
