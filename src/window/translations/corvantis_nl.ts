<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DialogNames</name>
    <message>
        <source>Printer</source>
        <extracomment>The list of printers in the print dialog, as a screen reader names it.</extracomment>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <extracomment>The button beside the output file&apos;s name in the print dialog; it opens a file chooser.</extracomment>
        <translation>Uitvoerbestand kiezen</translation>
    </message>
    <message>
        <source>From page</source>
        <extracomment>The first page of the range to print, in the print dialog.</extracomment>
        <translation>Van pagina</translation>
    </message>
    <message>
        <source>To page</source>
        <extracomment>The last page of the range to print, in the print dialog.</extracomment>
        <translation>Tot pagina</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>The list of units (millimetres, inches, ...) of the paper&apos;s size, in the printer&apos;s properties.</extracomment>
        <translation>Eenheden</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>%1 years</source>
        <extracomment>%1 is the loan&apos;s length in whole years.</extracomment>
        <translation>%1 jaar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is the annual interest rate in whole percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <extracomment>The picture&apos;s legend: the debt left after each period.</extracomment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest</source>
        <extracomment>The picture&apos;s legend: the part of a payment that is interest.</extracomment>
        <translation>Rente</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The picture&apos;s legend: the part of a payment that repays the loan.</extracomment>
        <translation>Aflossing</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every printed page: %1 is its number, %2 the number of pages.</extracomment>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Printing the repayment schedule…</source>
        <translation>Het aflossingsschema wordt afgedrukt…</translation>
    </message>
    <message>
        <source>Print Error</source>
        <extracomment>The one message for a printer or a file that could not be printed to.</extracomment>
        <translation>Afdrukfout</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom factor</source>
        <extracomment>The print preview&apos;s list of zoom factors (&quot;100%&quot;, ...), as a screen reader names it.</extracomment>
        <translation>Zoomfactor</translation>
    </message>
    <message>
        <source>Current page</source>
        <extracomment>The print preview&apos;s field with the number of the page shown, as a screen reader names it.</extracomment>
        <translation>Huidige pagina</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <extracomment>What a screen reader calls the print preview&apos;s area that shows the pages.</extracomment>
        <translation>Voorbeeld van de pagina&apos;s</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Afdrukvoorbeeld…</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Totals</source>
        <extracomment>What a screen reader calls the area at the foot of the window that holds the four totals.</extracomment>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Leninggegevens</translation>
    </message>
    <message>
        <source>Loan amount: </source>
        <translation>Leenbedrag:</translation>
    </message>
    <message>
        <source>Loan length:</source>
        <translation>Looptijd:</translation>
    </message>
    <message>
        <source>Annual interest:</source>
        <translation>Jaarrente:</translation>
    </message>
    <message>
        <source>Pay periodicity:</source>
        <translation>Frequentie:</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit of the loan length, beside its field.</extracomment>
        <translation>jaar</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>The unit of the annual interest rate, beside its field.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Tweewekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Bi-monthy</source>
        <extracomment>Every two months (the English text is misspelt).</extracomment>
        <translation>Tweemaandelijks</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Per kwartaal</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Halfjaarlijks</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Repayment schedule</source>
        <translation>Aflossingsschema</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Column headers of the repayment schedule: the period&apos;s number, the interest and the principal (the repayment) paid in it, the debt left after it.</extracomment>
        <translation>Termijn</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Rente</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Aflossing</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Program Error</source>
        <extracomment>The one message for any failure while calculating.</extracomment>
        <translation>Programmafout</translation>
    </message>
    <message>
        <source>Total Interest: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Totale rente: %1</translation>
    </message>
    <message>
        <source>Total Principal: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Totale aflossing: %1</translation>
    </message>
    <message>
        <source>Total Periods: %1</source>
        <extracomment>%1 is the number of payments.</extracomment>
        <translation>Aantal termijnen: %1</translation>
    </message>
    <message>
        <source>Payment Per Period: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Termijnbedrag: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <extracomment>The four totals as a screen reader announces them after Calculate, in this order: the payment, the number of periods, the total interest, the total principal.</extracomment>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message>
        <source>Link Error</source>
        <extracomment>The one message for a web address that could not be handed to the browser.</extracomment>
        <translation>Koppelingsfout</translation>
    </message>
    <message>
        <source>Loan amount is not valid.</source>
        <translation>Het leenbedrag is ongeldig.</translation>
    </message>
    <message>
        <source>Loan length is not valid.</source>
        <translation>De looptijd is ongeldig.</translation>
    </message>
    <message>
        <source>Annual interest is not valid.</source>
        <translation>De jaarrente is ongeldig.</translation>
    </message>
</context>
<context>
    <name>corvantis</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of a message, which closes it.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The remaining balance falls from %1 at the start to %2 after period %3.</source>
        <extracomment>The picture&apos;s first panel, as a screen reader says it: %1 the loan&apos;s amount, %2 the balance after the last period (zero), %3 the number of the last period.</extracomment>
        <translation>De restschuld daalt van %1 bij het begin tot %2 na termijn %3.</translation>
    </message>
    <message>
        <source>Each payment divided into interest and principal: the first is %1 interest and %2 principal, the last is %3 interest and %4 principal.</source>
        <extracomment>The picture&apos;s second panel, as a screen reader says it: %1 and %2 the first payment&apos;s interest and principal, %3 and %4 the last payment&apos;s.</extracomment>
        <translation>Elke termijn verdeeld in rente en aflossing: de eerste is %1 rente en %2 aflossing, de laatste %3 rente en %4 aflossing.</translation>
    </message>
</context>
</TS>
