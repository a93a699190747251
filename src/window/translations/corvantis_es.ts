<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DialogNames</name>
    <message>
        <source>Printer</source>
        <extracomment>The list of printers in the print dialog, as a screen reader names it.</extracomment>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <extracomment>The button beside the output file&apos;s name in the print dialog; it opens a file chooser.</extracomment>
        <translation>Elegir el archivo de salida</translation>
    </message>
    <message>
        <source>From page</source>
        <extracomment>The first page of the range to print, in the print dialog.</extracomment>
        <translation>Desde la página</translation>
    </message>
    <message>
        <source>To page</source>
        <extracomment>The last page of the range to print, in the print dialog.</extracomment>
        <translation>Hasta la página</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>The list of units (millimetres, inches, ...) of the paper&apos;s size, in the printer&apos;s properties.</extracomment>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>%1 years</source>
        <extracomment>%1 is the loan&apos;s length in whole years.</extracomment>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is the annual interest rate in whole percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <extracomment>The picture&apos;s legend: the debt left after each period.</extracomment>
        <translation>Saldo pendiente</translation>
    </message>
    <message>
        <source>Interest</source>
        <extracomment>The picture&apos;s legend: the part of a payment that is interest.</extracomment>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The picture&apos;s legend: the part of a payment that repays the loan.</extracomment>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every printed page: %1 is its number, %2 the number of pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Printing the repayment schedule…</source>
        <translation>Imprimiendo el cuadro de amortización…</translation>
    </message>
    <message>
        <source>Print Error</source>
        <extracomment>The one message for a printer or a file that could not be printed to.</extracomment>
        <translation>Error de impresión</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom factor</source>
        <extracomment>The print preview&apos;s list of zoom factors (&quot;100%&quot;, ...), as a screen reader names it.</extracomment>
        <translation>Factor de zoom</translation>
    </message>
    <message>
        <source>Current page</source>
        <extracomment>The print preview&apos;s field with the number of the page shown, as a screen reader names it.</extracomment>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <extracomment>What a screen reader calls the print preview&apos;s area that shows the pages.</extracomment>
        <translation>Vista previa de las páginas</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Vista previa de impresión…</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Totals</source>
        <extracomment>What a screen reader calls the area at the foot of the window that holds the four totals.</extracomment>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Datos del préstamo</translation>
    </message>
    <message>
        <source>Loan amount: </source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Loan length:</source>
        <translation>Plazo:</translation>
    </message>
    <message>
        <source>Annual interest:</source>
        <translation>Interés anual:</translation>
    </message>
    <message>
        <source>Pay periodicity:</source>
        <translation>Periodicidad:</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit of the loan length, beside its field.</extracomment>
        <translation>años</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>The unit of the annual interest rate, beside its field.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Bi-monthy</source>
        <extracomment>Every two months (the English text is misspelt).</extracomment>
        <translation>Bimestral</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Repayment schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Column headers of the repayment schedule: the period&apos;s number, the interest and the principal (the repayment) paid in it, the debt left after it.</extracomment>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Program Error</source>
        <extracomment>The one message for any failure while calculating.</extracomment>
        <translation>Error del programa</translation>
    </message>
    <message>
        <source>Total Interest: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Total de intereses: %1</translation>
    </message>
    <message>
        <source>Total Principal: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Total amortizado: %1</translation>
    </message>
    <message>
        <source>Total Periods: %1</source>
        <extracomment>%1 is the number of payments.</extracomment>
        <translation>Número de cuotas: %1</translation>
    </message>
    <message>
        <source>Payment Per Period: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Cuota por período: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <extracomment>The four totals as a screen reader announces them after Calculate, in this order: the payment, the number of periods, the total interest, the total principal.</extracomment>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message>
        <source>Link Error</source>
        <extracomment>The one message for a web address that could not be handed to the browser.</extracomment>
        <translation>Error de enlace</translation>
    </message>
    <message>
        <source>Loan amount is not valid.</source>
        <translation>El importe del préstamo no es válido.</translation>
    </message>
    <message>
        <source>Loan length is not valid.</source>
        <translation>El plazo del préstamo no es válido.</translation>
    </message>
    <message>
        <source>Annual interest is not valid.</source>
        <translation>El interés anual no es válido.</translation>
    </message>
</context>
<context>
    <name>corvantis</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of a message, which closes it.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The remaining balance falls from %1 at the start to %2 after period %3.</source>
        <extracomment>The picture&apos;s first panel, as a screen reader says it: %1 the loan&apos;s amount, %2 the balance after the last period (zero), %3 the number of the last period.</extracomment>
        <translation>El saldo pendiente baja de %1 al inicio a %2 tras la cuota %3.</translation>
    </message>
    <message>
        <source>Each payment divided into interest and principal: the first is %1 interest and %2 principal, the last is %3 interest and %4 principal.</source>
        <extracomment>The picture&apos;s second panel, as a screen reader says it: %1 and %2 the first payment&apos;s interest and principal, %3 and %4 the last payment&apos;s.</extracomment>
        <translation>Cada cuota dividida en intereses y capital: la primera son %1 de intereses y %2 de capital; la última, %3 de intereses y %4 de capital.</translation>
    </message>
</context>
</TS>
