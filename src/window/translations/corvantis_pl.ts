<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DialogNames</name>
    <message>
        <source>Printer</source>
        <extracomment>The list of printers in the print dialog, as a screen reader names it.</extracomment>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <extracomment>The button beside the output file&apos;s name in the print dialog; it opens a file chooser.</extracomment>
        <translation>Wybierz plik wyjściowy</translation>
    </message>
    <message>
        <source>From page</source>
        <extracomment>The first page of the range to print, in the print dialog.</extracomment>
        <translation>Od strony</translation>
    </message>
    <message>
        <source>To page</source>
        <extracomment>The last page of the range to print, in the print dialog.</extracomment>
        <translation>Do strony</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>The list of units (millimetres, inches, ...) of the paper&apos;s size, in the printer&apos;s properties.</extracomment>
        <translation>Jednostki</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>%1 years</source>
        <extracomment>%1 is the loan&apos;s length in whole years.</extracomment>
        <translation>%1 lat</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is the annual interest rate in whole percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <extracomment>The picture&apos;s legend: the debt left after each period.</extracomment>
        <translation>Saldo zadłużenia</translation>
    </message>
    <message>
        <source>Interest</source>
        <extracomment>The picture&apos;s legend: the part of a payment that is interest.</extracomment>
        <translation>Odsetki</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The picture&apos;s legend: the part of a payment that repays the loan.</extracomment>
        <translation>Kapitał</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every printed page: %1 is its number, %2 the number of pages.</extracomment>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Printing the repayment schedule…</source>
        <translation>Drukowanie harmonogramu spłat…</translation>
    </message>
    <message>
        <source>Print Error</source>
        <extracomment>The one message for a printer or a file that could not be printed to.</extracomment>
        <translation>Błąd drukowania</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom factor</source>
        <extracomment>The print preview&apos;s list of zoom factors (&quot;100%&quot;, ...), as a screen reader names it.</extracomment>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Current page</source>
        <extracomment>The print preview&apos;s field with the number of the page shown, as a screen reader names it.</extracomment>
        <translation>Bieżąca strona</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <extracomment>What a screen reader calls the print preview&apos;s area that shows the pages.</extracomment>
        <translation>Podgląd stron</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Podgląd wydruku…</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Totals</source>
        <extracomment>What a screen reader calls the area at the foot of the window that holds the four totals.</extracomment>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Parametry kredytu</translation>
    </message>
    <message>
        <source>Loan amount: </source>
        <translation>Kwota:</translation>
    </message>
    <message>
        <source>Loan length:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>Annual interest:</source>
        <translation>Stopa roczna:</translation>
    </message>
    <message>
        <source>Pay periodicity:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit of the loan length, beside its field.</extracomment>
        <translation>lat</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>The unit of the annual interest rate, beside its field.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>Co dwa tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Bi-monthy</source>
        <extracomment>Every two months (the English text is misspelt).</extracomment>
        <translation>Co dwa miesiące</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Co kwartał</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Co pół roku</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Repayment schedule</source>
        <translation>Harmonogram spłat</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Column headers of the repayment schedule: the period&apos;s number, the interest and the principal (the repayment) paid in it, the debt left after it.</extracomment>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Odsetki</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Kapitał</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Do spłaty</translation>
    </message>
    <message>
        <source>Program Error</source>
        <extracomment>The one message for any failure while calculating.</extracomment>
        <translation>Błąd programu</translation>
    </message>
    <message>
        <source>Total Interest: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Suma odsetek: %1</translation>
    </message>
    <message>
        <source>Total Principal: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Suma kapitału: %1</translation>
    </message>
    <message>
        <source>Total Periods: %1</source>
        <extracomment>%1 is the number of payments.</extracomment>
        <translation>Liczba rat: %1</translation>
    </message>
    <message>
        <source>Payment Per Period: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>Rata okresowa: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <extracomment>The four totals as a screen reader announces them after Calculate, in this order: the payment, the number of periods, the total interest, the total principal.</extracomment>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message>
        <source>Link Error</source>
        <extracomment>The one message for a web address that could not be handed to the browser.</extracomment>
        <translation>Błąd łącza</translation>
    </message>
    <message>
        <source>Loan amount is not valid.</source>
        <translation>Kwota kredytu jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Loan length is not valid.</source>
        <translation>Okres kredytu jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Annual interest is not valid.</source>
        <translation>Stopa roczna jest nieprawidłowa.</translation>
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
        <translation>Saldo zadłużenia spada z %1 na początku do %2 po racie %3.</translation>
    </message>
    <message>
        <source>Each payment divided into interest and principal: the first is %1 interest and %2 principal, the last is %3 interest and %4 principal.</source>
        <extracomment>The picture&apos;s second panel, as a screen reader says it: %1 and %2 the first payment&apos;s interest and principal, %3 and %4 the last payment&apos;s.</extracomment>
        <translation>Każda rata podzielona na odsetki i kapitał: pierwsza to %1 odsetek i %2 kapitału, ostatnia %3 odsetek i %4 kapitału.</translation>
    </message>
</context>
</TS>
