; A Corvantis that runs from a folder, found by the file each process was started from, among
; every process this one may ask (the user's own; an administrator's, everyone's): its files
; are in use, and replacing or removing them would leave the folder half done.

!define PROCESS_QUERY_LIMITED_INFORMATION 0x1000

Var programFolder  ; the folder looked at
Var programRuns    ; 1 when ${PROGRAM} of $programFolder runs

!macro RUNNING_PROGRAM_FUNCTIONS UN
Function ${UN}FindProgram
    System::Store "s"
    StrCpy $programRuns 0
    ; Room for 16,384 process ids.
    System::Alloc 65536
    Pop $R1
    System::Call 'kernel32::K32EnumProcesses(p R1, i 65536, *i .R2) i .R3'
    ${If} $R3 <> 0
        IntOp $R2 $R2 / 4
        StrCpy $R4 0
        ${DoWhile} $R4 < $R2
            IntOp $R5 $R4 * 4
            IntPtrOp $R5 $R1 + $R5
            System::Call '*$R5(i .R6)'
            System::Call 'kernel32::OpenProcess(i ${PROCESS_QUERY_LIMITED_INFORMATION}, i 0, i R6) p .R7'
            ${If} $R7 P<> 0
                System::Call 'kernel32::QueryFullProcessImageNameW(p R7, i 0, w .R8, *i ${NSIS_MAX_STRLEN}) i .R3'
                System::Call 'kernel32::CloseHandle(p R7)'
                ${If} $R3 <> 0
                ${AndIf} $R8 == "$programFolder\${PROGRAM}"
                    StrCpy $programRuns 1
                    ${Break}
                ${EndIf}
            ${EndIf}
            IntOp $R4 $R4 + 1
        ${Loop}
    ${EndIf}
    System::Free $R1
    System::Store "l"
FunctionEnd

; Until no ${PROGRAM} of $programFolder runs, the user is asked to close it: Retry looks again,
; Cancel (a silent run's answer) leaves $programRuns 1.
Function ${UN}AskToCloseProgram
    ${Do}
        Call ${UN}FindProgram
        ${If} $programRuns == 0
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(programRunning)" /SD IDCANCEL IDRETRY retry
        ${Break}
        retry:
    ${Loop}
FunctionEnd
!macroend
