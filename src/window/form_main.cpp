#include "form_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

#include "accessible/announcement.h"
#include "accessible/window_accessibility.h"
#include "bidi_text.h"
#include "caption.h"
#include "choice_list.h"
#include "fonts.h"
#include "grid/schedule_grid.h"
#include "grid/schedule_model.h"
#include "link/link_label.h"
#include "link/link_opener.h"
#include "message_box.h"
#include "print/print_command.h"
#include "print/print_preview.h"
#include "product.h"

namespace {

constexpr int kClientWidth = 402;
constexpr int kClientHeight = 664;
constexpr int kTotalsTop = 608;
constexpr int kGridTop = 240;
constexpr int kGridHeight = 361;
// The header and three rows of 24 pixels inside the grid's one-pixel border.
constexpr int kSmallestGridHeight = 4 * 24 + 2;
constexpr WindowLayout kLayout{{kClientWidth, kClientHeight}, kGridHeight, kSmallestGridHeight};

// Places a control in its parent at the place the design gives for a left-to-right layout, or
// at its mirror image in a right-to-left one (the parent already has its size).
template <typename Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    const QWidget* parent = control->parentWidget();
    control->setGeometry(QStyle::visualRect(parent->layoutDirection(), parent->rect(),
                                            QRect(left, top, width, height)));
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption) {
    auto* label = place(new QLabel(parent), name, left, top, 0, 0);
    label->setAutoFillBackground(true);
    label->setWordWrap(false);
    setCaption(label, caption);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int left, int top, int width,
                    const QString& text) {
    auto* edit = place(new QLineEdit(text, parent), name, left, top, width, 21);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, int left, int top, int width,
                        const QString& caption) {
    auto* button = place(new QPushButton(caption, parent), name, left, top, width, 25);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The label names the field (its words without the closing colon, in any language's way of
// writing it) and is its buddy, so the labelled-by relation exists too; the unit beside the
// field describes it.
void nameByLabel(QWidget* field, QLabel* label, const QLabel* unit) {
    label->setBuddy(field);
    QString name = label->text().trimmed();
    if (name.endsWith(u':') || name.endsWith(u'\uff1a')) name.chop(1);
    field->setAccessibleName(name.trimmed());
    field->setAccessibleDescription(unit->text());
}

// The symbol of the regional currency, the one every amount shows; "$" where the regional
// settings have none (the C locale).
QString amountSymbol() {
    const QString symbol = QString::fromStdString(loan::RegionalCurrencySettings().symbol);
    return symbol.trimmed().isEmpty() ? QStringLiteral("$") : symbol;
}

}  // namespace

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    installWindowAccessibility();
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Corvantis - ") + ProductWebAddress());  // names, not words
    setFixedSize(kClientWidth, kClientHeight);
    fitted = {kLayout.client, kGridHeight, kLayout.client};
    setFont(windowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The totals stand in an area of their own at the foot of the window, which screen readers
    // read as its status bar; it paints nothing itself.
    totalsArea = place(new StatusArea(this), "TotalsArea", 0, kTotalsTop, kClientWidth,
                       kClientHeight - kTotalsTop);
    //: What a screen reader calls the area at the foot of the window that holds the four totals.
    totalsArea->setAccessibleName(tr("Totals"));
    // Made in reading order, the order in which a screen reader reads them out.
    totalPeriodsLabel = makeLabel(totalsArea, "LabelTotalPeriod", 11, 616 - kTotalsTop, {});
    totalInterestLabel = makeLabel(totalsArea, "LabelTotalInterest", 219, 616 - kTotalsTop, {});
    paymentLabel = makeLabel(totalsArea, "LabelPayment", 11, 640 - kTotalsTop, {});
    totalPrincipalLabel = makeLabel(totalsArea, "LabelTotalPrincipal", 219, 640 - kTotalsTop, {});
    resultAnnouncement = new Announcement(this);
    resultAnnouncement->setObjectName(QStringLiteral("ResultAnnouncement"));

    parametersGroup =
        place(new QGroupBox(tr("Loan Parameters"), this), "GroupBox1", 8, 8, 385, 217);
    parametersGroup->setFocusPolicy(Qt::NoFocus);
    amountLabel = makeLabel(parametersGroup, "LabelAmount", 16, 29, tr("Loan amount: "));
    lengthLabel = makeLabel(parametersGroup, "LabelLength", 16, 68, tr("Loan length:"));
    interestLabel = makeLabel(parametersGroup, "LabelInterest", 16, 106, tr("Annual interest:"));
    periodicityLabel =
        makeLabel(parametersGroup, "LabelPeriodicity", 16, 148, tr("Pay periodicity:"));
    currencySymbolLabel = makeLabel(parametersGroup, "Label1", 224, 29, amountSymbol());
    yearsUnitLabel = makeLabel(parametersGroup, "Label2", 176, 68,
                               //: The unit of the loan length, beside its field.
                               tr("years"));
    percentUnitLabel = makeLabel(parametersGroup, "Label3", 176, 106,
                                 //: The unit of the annual interest rate, beside its field.
                                 tr("%"));

    // One pixel of margin around the text holds the focus rectangle; the text itself stands
    // at (232, 104).
    webAddressLink = place(new LinkLabel(parametersGroup), "Label4", 231, 103, 142, 16);
    webAddressLink->setFont(linkFont());
    webAddressLink->setContentsMargins(1, 1, 1, 1);
    setCaption(webAddressLink, ProductWebAddress());

    amountEdit = makeEdit(parametersGroup, "EditAmount", 104, 24, 113, QStringLiteral("150000"));
    lengthEdit = makeEdit(parametersGroup, "EditLength", 104, 64, 65, QStringLiteral("10"));
    interestEdit = makeEdit(parametersGroup, "EditInterest", 104, 104, 65, QStringLiteral("7"));
    periodicityCombo = place(new ChoiceList(parametersGroup), "ComboPeriod", 104, 144, 137, 21);
    // How often a payment falls due, in the order of the payments per year: 52 ... 1.
    periodicityCombo->addItems({tr("Weekly"), tr("Bi-weekly"), tr("Monthly"),
                                //: Every two months (the English text is misspelt).
                                tr("Bi-monthy"), tr("Quarterly"), tr("Semi-annually"),
                                tr("Annually")});
    periodicityCombo->setCurrentIndex(0);
    calculateButton = makeButton(parametersGroup, "ButtonCalculate", 16, 184, 113, tr("Calculate"));
    closeButton = makeButton(parametersGroup, "BtnClose", 248, 184, 121, tr("Close"));

    scheduleGrid = place(new ScheduleGrid(this), "SGResult", 8, kGridTop, 385, kGridHeight);
    scheduleModel = new ScheduleModel(scheduleGrid);
    scheduleModel->setIsolatedCells(isRightToLeft());
    scheduleGrid->setModel(scheduleModel);

    applyTabOrder();

    // What a screen reader announces: each field by its label's words, with its unit.
    nameByLabel(amountEdit, amountLabel, currencySymbolLabel);
    nameByLabel(lengthEdit, lengthLabel, yearsUnitLabel);
    nameByLabel(interestEdit, interestLabel, percentUnitLabel);
    periodicityLabel->setBuddy(periodicityCombo);  // the combo box names itself by its item
    scheduleGrid->setAccessibleName(tr("Repayment schedule"));

    connect(calculateButton, &QPushButton::clicked, this, &TFormMain::ButtonCalculateClick);
    connect(closeButton, &QPushButton::clicked, this, &TFormMain::BtnCloseClick);
    connect(webAddressLink, &LinkLabel::clicked, this, &TFormMain::Label4Click);
    linkOpener = new LinkOpener(this);
    connect(linkOpener, &LinkOpener::failed, this, &TFormMain::showLinkError);
    printer = new PrintCommand(this);
    connect(scheduleGrid, &ScheduleGrid::printRequested, this, &TFormMain::PrintClick);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &TFormMain::PrintClick);
    printPreview = new PrintPreview(*printer, this);
    connect(scheduleGrid, &ScheduleGrid::printPreviewRequested, this, &TFormMain::PrintPreviewClick);
    connect(new QShortcut(ScheduleGrid::printPreviewKeys(), this), &QShortcut::activated, this,
            &TFormMain::PrintPreviewClick);

    FormCreate();
}

void TFormMain::FormCreate() {
    //: Column headers of the repayment schedule: the period's number, the interest and the
    //: principal (the repayment) paid in it, the debt left after it.
    scheduleModel->setHeader(
        {tr("Period"), tr("Interest Paid"), tr("Principal Paid"), tr("Remaining Balance")});
    constexpr int kColumnWidths[ScheduleModel::kColumns] = {45, 100, 100, 105};
    for (int column = 0; column < ScheduleModel::kColumns; ++column) {
        scheduleGrid->setColumnWidth(column, kColumnWidths[column]);
    }
    scheduleGrid->setCurrentIndex(scheduleModel->index(0, 0));
}

void TFormMain::applyTabOrder() {
    setTabOrder(amountEdit, lengthEdit);
    setTabOrder(lengthEdit, interestEdit);
    setTabOrder(interestEdit, periodicityCombo);
    setTabOrder(periodicityCombo, calculateButton);
    setTabOrder(calculateButton, closeButton);
    setTabOrder(closeButton, scheduleGrid);
    setTabOrder(scheduleGrid, webAddressLink);
}

void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown) return;
    shown = true;
    // The window exists now, on its screen and with its frame as far as the platform knows it.
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
        watchScreen(screen);
        fitToScreen();
    });
    watchScreen(windowHandle()->screen());
    windowHandle()->installEventFilter(this);
    if (const QScreen* screen = windowHandle()->screen()) {
        fittedFrame = windowHandle()->frameMargins();
        const WindowPlace place = placeWindow(kLayout, windowScreen(*screen), fittedFrame);
        applyFit(place.fit);
        move(place.position);
    }
    amountEdit->setFocus(Qt::ActiveWindowFocusReason);
    amountEdit->selectAll();
}

void TFormMain::watchScreen(QScreen* screen) {
    for (const auto& connection : screenWatch) disconnect(connection);
    screenWatch.clear();
    if (screen == nullptr) return;
    screenWatch << connect(screen, &QScreen::availableGeometryChanged, this, &TFormMain::fitToScreen)
                << connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TFormMain::fitToScreen);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // The frame's size is known once the window manager has framed the window, or the Wayland
    // client has made its decoration: after the window is shown, before it is drawn or moved.
    const QEvent::Type type = event->type();
    if (watched == windowHandle() &&
        (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) &&
        windowHandle()->frameMargins() != fittedFrame) {
        QMetaObject::invokeMethod(this, &TFormMain::fitToScreen, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

bool TFormMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (shown && event->type() == QEvent::DevicePixelRatioChange) fitToScreen();
#endif
    return handled;
}

void TFormMain::fitToScreen() {
    const QScreen* screen = windowHandle() != nullptr ? windowHandle()->screen() : nullptr;
    if (screen == nullptr) return;
    fittedFrame = windowHandle()->frameMargins();
    const WindowPlace place =
        placeWindow(kLayout, windowScreen(*screen), fittedFrame, frameGeometry().topLeft());
    if (place.fit == fitted) return;
    applyFit(place.fit);
    if (shown) move(place.position);
}

WindowScreen TFormMain::windowScreen(const QScreen& screen) {
    return {screen.virtualGeometry(), screen.availableGeometry(), screen.devicePixelRatio()};
}

void TFormMain::applyFit(const WindowFit& fit) {
    fitted = fit;
    scrollContent(fit.scrolls());
    // The grid gives up the height; the totals keep their place below its foot.
    scheduleGrid->resize(scheduleGrid->width(), fit.gridHeight);
    totalsArea->move(totalsArea->x(), kTotalsTop - (kGridHeight - fit.gridHeight));
    if (contentPage != nullptr) contentPage->resize(fit.content);
    setFixedSize(fit.client);
    if (contentScroller != nullptr) contentScroller->setGeometry(rect());
}

void TFormMain::scrollContent(bool scroll) {
    if (scroll == (contentScroller != nullptr)) return;
    QWidget* focus = focusWidget();
    QWidget* from = this;
    if (scroll) {
        contentPage = new QWidget;
        contentPage->setObjectName(QStringLiteral("FormContent"));
        contentPage->setBackgroundRole(QPalette::Button);
        contentPage->resize(kLayout.client);
    } else {
        from = contentPage;
    }
    QWidget* to = scroll ? contentPage : this;
    for (QWidget* control : from->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;  // the window's dialogs
        const QRect place = control->geometry();
        const bool visible = !control->isHidden();
        control->setParent(to);
        control->setGeometry(place);
        control->setVisible(visible);
    }
    if (scroll) {
        contentScroller = new QScrollArea(this);
        contentScroller->setObjectName(QStringLiteral("FormScroller"));
        contentScroller->setFrameShape(QFrame::NoFrame);
        contentScroller->setFocusPolicy(Qt::NoFocus);  // no stop of its own in the keyboard order
        contentScroller->setBackgroundRole(QPalette::Button);
        contentScroller->setWidget(contentPage);
        contentScroller->show();
    } else {
        delete contentScroller;  // and the page, empty now
        contentScroller = nullptr;
        contentPage = nullptr;
    }
    applyTabOrder();
    if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

loan::LoanRequest TFormMain::readRequest() const {
    return {amountEdit->text().toStdString(), lengthEdit->text().toStdString(),
            interestEdit->text().toStdString(), periodicityCombo->currentIndex()};
}

void TFormMain::ButtonCalculateClick() {
    try {
        calculating = readRequest();
        showOutcome(loan::CalculateLoan(calculating, loan::RegionalCurrencySettings()));
    } catch (...) {
        showOutcome(loan::LoanFailed{"Program Error"});
    }
}

void TFormMain::showOutcome(loan::LoanOutcome outcome) {
    if (auto* computed = std::get_if<loan::LoanComputed>(&outcome)) {
        showSchedule(std::move(*computed));
        return;
    }
    // No result, so nothing of the last one is left for a screen reader to read.
    resultAnnouncement->withdraw();
    if (const auto* rejected = std::get_if<loan::LoanRejected>(&outcome)) {
        showRejection(*rejected);
    } else {
        //: The one message for any failure while calculating.
        showMessage(this, tr("Program Error"));
    }
}

void TFormMain::showSchedule(loan::LoanComputed computed) {
    scheduleModel->setRows(std::move(computed.rows));
    const loan::SummaryFigures& figures = computed.figures;
    //: %1 is an amount of money, as the regional settings write it.
    showTotal(totalInterestLabel, tr("Total Interest: %1"), figures.totalInterest);
    //: %1 is an amount of money, as the regional settings write it.
    showTotal(totalPrincipalLabel, tr("Total Principal: %1"), figures.totalPrincipal);
    //: %1 is the number of payments.
    showTotal(totalPeriodsLabel, tr("Total Periods: %1"), figures.totalPeriods);
    //: %1 is an amount of money, as the regional settings write it.
    showTotal(paymentLabel, tr("Payment Per Period: %1"), figures.payment);
    // Heard at once by a screen reader, wherever the focus is.
    //: The four totals as a screen reader announces them after Calculate, in this order:
    //: the payment, the number of periods, the total interest, the total principal.
    resultAnnouncement->announce(
        tr("%1, %2, %3, %4.")
            .arg(paymentLabel->accessibleName(), totalPeriodsLabel->accessibleName(),
                 totalInterestLabel->accessibleName(), totalPrincipalLabel->accessibleName()));
    // What a print shows from now on: this schedule, with the inputs that produced it.
    printer->setLoan(printedLoan(calculating, periodicityCombo->itemText(calculating.periodicityIndex),
                                 {totalInterestLabel->text(), totalPrincipalLabel->text(),
                                  totalPeriodsLabel->text(), paymentLabel->text()}),
                     &scheduleModel->rows());
    scheduleGrid->setPrintable(true);
}

void TFormMain::PrintClick() {
    if (!printer->available()) return;
    QWidget* focus = focusWidget();
    printer->run();
    returnFocus(focus);
}

void TFormMain::PrintPreviewClick() {
    if (!printer->available()) return;
    QWidget* focus = focusWidget();
    printPreview->run();
    returnFocus(focus);
}

void TFormMain::returnFocus(QWidget* focus) {
    activateWindow();
    if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

void TFormMain::showTotal(QLabel* label, const QString& caption, const std::string& figure) {
    const QString text = QString::fromStdString(figure);
    // Among right-to-left words the figure keeps the order the regional settings gave it.
    setCaption(label, caption.arg(isRightToLeft() ? isolatedLeftToRight(text) : text));
    // Read out without the marks.
    label->setAccessibleName(caption.arg(text));
}

void TFormMain::showRejection(const loan::LoanRejected& rejected) {
    showMessage(this, rejectionMessage(rejected.field));
    QLineEdit* edit = editFor(rejected.field);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

QLineEdit* TFormMain::editFor(loan::InputField field) const {
    switch (field) {
        case loan::InputField::Amount:
            return amountEdit;
        case loan::InputField::Length:
            return lengthEdit;
        case loan::InputField::Interest:
            break;
    }
    return interestEdit;
}

void TFormMain::BtnCloseClick() { close(); }

void TFormMain::Label4Click() {
    try {
        // The answer comes later, through failed(); whether the browser then manages to show
        // the page is its own affair.
        linkOpener->open(productUrl(), this);
    } catch (...) {
        showLinkError();
    }
}

void TFormMain::showLinkError() {
    //: The one message for a web address that could not be handed to the browser.
    showMessage(this, tr("Link Error"));
}

QString TFormMain::rejectionMessage(loan::InputField field) {
    switch (field) {
        case loan::InputField::Amount:
            return tr("Loan amount is not valid.");
        case loan::InputField::Length:
            return tr("Loan length is not valid.");
        case loan::InputField::Interest:
            break;
    }
    return tr("Annual interest is not valid.");
}
