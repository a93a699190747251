<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DialogNames</name>
    <message>
        <source>Printer</source>
        <extracomment>The list of printers in the print dialog, as a screen reader names it.</extracomment>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <extracomment>The button beside the output file&apos;s name in the print dialog; it opens a file chooser.</extracomment>
        <translation>选择输出文件</translation>
    </message>
    <message>
        <source>From page</source>
        <extracomment>The first page of the range to print, in the print dialog.</extracomment>
        <translation>起始页</translation>
    </message>
    <message>
        <source>To page</source>
        <extracomment>The last page of the range to print, in the print dialog.</extracomment>
        <translation>结束页</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>The list of units (millimetres, inches, ...) of the paper&apos;s size, in the printer&apos;s properties.</extracomment>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>%1 years</source>
        <extracomment>%1 is the loan&apos;s length in whole years.</extracomment>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is the annual interest rate in whole percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <extracomment>The picture&apos;s legend: the debt left after each period.</extracomment>
        <translation>剩余本金</translation>
    </message>
    <message>
        <source>Interest</source>
        <extracomment>The picture&apos;s legend: the part of a payment that is interest.</extracomment>
        <translation>利息</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The picture&apos;s legend: the part of a payment that repays the loan.</extracomment>
        <translation>本金</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of every printed page: %1 is its number, %2 the number of pages.</extracomment>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Printing the repayment schedule…</source>
        <translation>正在打印还款计划…</translation>
    </message>
    <message>
        <source>Print Error</source>
        <extracomment>The one message for a printer or a file that could not be printed to.</extracomment>
        <translation>打印错误</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Zoom factor</source>
        <extracomment>The print preview&apos;s list of zoom factors (&quot;100%&quot;, ...), as a screen reader names it.</extracomment>
        <translation>缩放比例</translation>
    </message>
    <message>
        <source>Current page</source>
        <extracomment>The print preview&apos;s field with the number of the page shown, as a screen reader names it.</extracomment>
        <translation>当前页</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <extracomment>What a screen reader calls the print preview&apos;s area that shows the pages.</extracomment>
        <translation>页面预览</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>打印预览…</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Totals</source>
        <extracomment>What a screen reader calls the area at the foot of the window that holds the four totals.</extracomment>
        <translation>合计</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>贷款参数</translation>
    </message>
    <message>
        <source>Loan amount: </source>
        <translation>贷款金额：</translation>
    </message>
    <message>
        <source>Loan length:</source>
        <translation>贷款期限：</translation>
    </message>
    <message>
        <source>Annual interest:</source>
        <translation>年利率：</translation>
    </message>
    <message>
        <source>Pay periodicity:</source>
        <translation>还款周期：</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit of the loan length, beside its field.</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>The unit of the annual interest rate, beside its field.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Bi-weekly</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Bi-monthy</source>
        <extracomment>Every two months (the English text is misspelt).</extracomment>
        <translation>每两个月</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>每半年</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Repayment schedule</source>
        <translation>还款计划表</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Column headers of the repayment schedule: the period&apos;s number, the interest and the principal (the repayment) paid in it, the debt left after it.</extracomment>
        <translation>期数</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>利息</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>本金</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>剩余本金</translation>
    </message>
    <message>
        <source>Program Error</source>
        <extracomment>The one message for any failure while calculating.</extracomment>
        <translation>程序错误</translation>
    </message>
    <message>
        <source>Total Interest: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>利息总额：%1</translation>
    </message>
    <message>
        <source>Total Principal: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>本金总额：%1</translation>
    </message>
    <message>
        <source>Total Periods: %1</source>
        <extracomment>%1 is the number of payments.</extracomment>
        <translation>总期数：%1</translation>
    </message>
    <message>
        <source>Payment Per Period: %1</source>
        <extracomment>%1 is an amount of money, as the regional settings write it.</extracomment>
        <translation>每期还款额：%1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <extracomment>The four totals as a screen reader announces them after Calculate, in this order: the payment, the number of periods, the total interest, the total principal.</extracomment>
        <translation>%1，%2，%3，%4。</translation>
    </message>
    <message>
        <source>Link Error</source>
        <extracomment>The one message for a web address that could not be handed to the browser.</extracomment>
        <translation>链接错误</translation>
    </message>
    <message>
        <source>Loan amount is not valid.</source>
        <translation>贷款金额无效。</translation>
    </message>
    <message>
        <source>Loan length is not valid.</source>
        <translation>贷款期限无效。</translation>
    </message>
    <message>
        <source>Annual interest is not valid.</source>
        <translation>年利率无效。</translation>
    </message>
</context>
<context>
    <name>corvantis</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of a message, which closes it.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>The remaining balance falls from %1 at the start to %2 after period %3.</source>
        <extracomment>The picture&apos;s first panel, as a screen reader says it: %1 the loan&apos;s amount, %2 the balance after the last period (zero), %3 the number of the last period.</extracomment>
        <translation>剩余本金从开始时的%1降至第%3期之后的%2。</translation>
    </message>
    <message>
        <source>Each payment divided into interest and principal: the first is %1 interest and %2 principal, the last is %3 interest and %4 principal.</source>
        <extracomment>The picture&apos;s second panel, as a screen reader says it: %1 and %2 the first payment&apos;s interest and principal, %3 and %4 the last payment&apos;s.</extracomment>
        <translation>每期还款分为利息和本金：第一期为利息%1、本金%2，最后一期为利息%3、本金%4。</translation>
    </message>
</context>
</TS>
