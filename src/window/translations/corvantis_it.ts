<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DialogNames</name>
    <message>
        <source>Printer</source>
        <extracomment>The list of printers in the print dialog, as a screen reader names it.</extracomment>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <extracomment>The button beside the output file&apos;s name in the print dialog; it opens a file chooser.</extracomment>
        <translation>Scegli il file di output</translation>
    </message>
    <message>
        <source>From page</source>
        <extracomment>The first page of the range to print, in the print dialog.</extracomment>
        <translation>Dalla pagina</translation>
    </message>
    <message>
        <source>To page</source>
        <extracomment>The last page of the range to print, in the print dialog.</extracomment>
        <translation>Alla pagina</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>The list of units (millimetres, inches, ...) of the paper&apos;s size, in the printer&apos;s properties.</extracomment>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>%1 years</source>
        <extracomment>%1 is the loan&apos;s length in whole years.</extracomment>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is the annual interest rate in whole percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <extracomment>The picture&apos;s legend: the debt left after each period.</extracomment>
        <translation>Debito residuo</translation>
    </message>
    <message>
        <source>Interest</source>
        <extracomment>The picture&apos;s legend: the part of a payment that is interest.</extracomment>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The picture&apos;s legend: the part of a payment that repays the loan.</extracomment>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every printed page: %1 is its number, %2 the number of pages.</extracomment>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Printing the repayment schedule…</source>
        <translation>Stampa del piano di ammortamento…</translation>
    </message>
    <message>
        <source>Print Error</source>
        <extracomment>The one message for a printer or a file that could not be printed to.</extracomment>
        <translation>Errore di stampa</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom factor</source>
        <extracomment>The print preview&apos;s list of zoom factors (&quot;100%&quot;, ...), as a screen reader names it.</extracomment>
        <translation>Fattore di zoom</translation>
    </message>
    <message>
        <source>Current page</source>
        <extracomment>The print preview&apos;s field with the number of the page shown, as a screen reader names it.</extracomment>
        <translation>Pagina corrente</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <extracomment>What a screen reader calls the print preview&apos;s area that shows the pages.</extracomment>
        <translation>Anteprima delle pagine</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Anteprima di stampa…</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Totals</source>
        <extracomment>What a screen reader calls the area at the foot of the window that holds the four totals.</extracomment>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Dati del prestito</translation>
    </message>
    <message>
        <source>Loan amount: </source>
        <translation>Importo:</translation>
    </message>
    <message>
        <source>Loan length:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Annual interest:</source>
        <translation>Tasso annuo:</translation>
    </message>
    <message>
        <source>Pay periodicity:</source>
        <translation>Periodicità:</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit of the loan length, beside its field.</extracomment>
        <translation>anni</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>The unit of the annual interest rate, beside its field.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Quindicinale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Bi-monthy</source>
        <extracomment>Every two months (the English text is misspelt).</extracomment>
        <translation>Bimestrale</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestrale</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Repayment schedule</source>
        <translation>Piano di ammortamento</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Column headers of the repayment schedule: the period&apos;s number, the interest and the principal (the repayment) paid in it, the debt left after it.</extracomment>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Quota interessi</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Quota capitale</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Debito residuo</translation>
    </message>
    <message>
        <source>Program Error</source>
        <extracomment>The one message for any failure while calculating.</extracomment>
        <translation>Errore del programma</translation>
    </message>
    <message>
        <source>Total Interest: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Totale interessi: %1</translation>
    </message>
    <message>
        <source>Total Principal: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Totale capitale: %1</translation>
    </message>
    <message>
        <source>Total Periods: %1</source>
        <extracomment>%1 is the number of payments.</extracomment>
        <translation>Numero di rate: %1</translation>
    </message>
    <message>
        <source>Payment Per Period: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Rata per periodo: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <extracomment>The four totals as a screen reader announces them after Calculate, in this order: the payment, the number of periods, the total interest, the total principal.</extracomment>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message>
        <source>Link Error</source>
        <extracomment>The one message for a web address that could not be handed to the browser.</extracomment>
        <translation>Errore del collegamento</translation>
    </message>
    <message>
        <source>Loan amount is not valid.</source>
        <translation>L&apos;importo del prestito non è valido.</translation>
    </message>
    <message>
        <source>Loan length is not valid.</source>
        <translation>La durata del prestito non è valida.</translation>
    </message>
    <message>
        <source>Annual interest is not valid.</source>
        <translation>Il tasso annuo non è valido.</translation>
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
        <translation>Il debito residuo scende da %1 all&apos;inizio a %2 dopo la rata %3.</translation>
    </message>
    <message>
        <source>Each payment divided into interest and principal: the first is %1 interest and %2 principal, the last is %3 interest and %4 principal.</source>
        <extracomment>The picture&apos;s second panel, as a screen reader says it: %1 and %2 the first payment&apos;s interest and principal, %3 and %4 the last payment&apos;s.</extracomment>
        <translation>Ogni rata divisa in interessi e capitale: la prima è di %1 di interessi e %2 di capitale, l&apos;ultima di %3 di interessi e %4 di capitale.</translation>
    </message>
</context>
</TS>
