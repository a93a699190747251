/*
 * Builds a window of fixed size from pixel positions and ties its controls to the loan
 * calculation. A click on Calculate passes the inputs through ReadRequest to the calculation and
 * its outcome to ShowOutcome, which fills the grid and the totals or shows a message. The controls
 * are children of the window or of GroupBox1, so Qt deletes them with it. The order in the
 * constructor matters: font before labels, model before FormCreate.
 */
#include "form_main.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "caption.h"
#include "fonts.h"
#include "link_label.h"
#include "message_box.h"
#include "product.h"
#include "schedule_grid.h"
#include "schedule_model.h"

namespace {

constexpr int kClientWidth = 402;
constexpr int kClientHeight = 664;
const QString kProgramError = QStringLiteral("Program Error");
const QString kLinkError = QStringLiteral("Link Error");

// Returns the control as its own type, so that making, naming and placing it fit in one
// expression.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption) {
    // The size of 0 by 0 is only a start; SetCaption gives the label its real one.
    auto* label = Place(new QLabel(parent), name, left, top, 0, 0);
    label->setAutoFillBackground(true);
    label->setWordWrap(false);
    SetCaption(label, caption);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width,
                    const QString& text) {
    auto* edit = Place(new QLineEdit(text, parent), name, left, top, width, 21);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width,
                        const QString& caption) {
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, 25);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

// CustomizeWindowHint turns off the default window decorations, and the hints after it bring back
// only the title, the system menu and the close button.
TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Corvantis - ") + ProductWebAddress());
    setFixedSize(kClientWidth, kClientHeight);
    // Comes before the controls are made: the labels inherit this font and are sized by it at
    // once, so setting it later would leave their sizes measured in another font.
    setFont(WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Empty until ShowSchedule fills them; SetCaption then resizes each one from the left and top
    // given here.
    LabelTotalInterest = MakeLabel(this, "LabelTotalInterest", 219, 616, {});
    LabelTotalPrincipal = MakeLabel(this, "LabelTotalPrincipal", 219, 640, {});
    LabelTotalPeriod = MakeLabel(this, "LabelTotalPeriod", 11, 616, {});
    LabelPayment = MakeLabel(this, "LabelPayment", 11, 640, {});

    GroupBox1 = Place(new QGroupBox(QStringLiteral("Loan Parameters"), this), "GroupBox1", 8, 8,
                      385, 217);
    GroupBox1->setFocusPolicy(Qt::NoFocus);
    LabelAmount = MakeLabel(GroupBox1, "LabelAmount", 16, 29, QStringLiteral("Loan amount: "));
    LabelLength = MakeLabel(GroupBox1, "LabelLength", 16, 68, QStringLiteral("Loan length:"));
    LabelInterest = MakeLabel(GroupBox1, "LabelInterest", 16, 106, QStringLiteral("Annual interest:"));
    LabelPeriodicity =
        MakeLabel(GroupBox1, "LabelPeriodicity", 16, 148, QStringLiteral("Pay periodicity:"));
    Label1 = MakeLabel(GroupBox1, "Label1", 224, 29, QStringLiteral("$"));
    Label2 = MakeLabel(GroupBox1, "Label2", 176, 68, QStringLiteral("years"));
    Label3 = MakeLabel(GroupBox1, "Label3", 176, 106, QStringLiteral("%"));

    // The width and height given here do not last, as SetCaption below fits the label to the
    // address. LinkFont must be set before that, being larger than the window's font.
    Label4 = Place(new LinkLabel(GroupBox1), "Label4", 232, 104, 142, 16);
    Label4->setFont(LinkFont());
    QPalette linkPalette = Label4->palette();
    linkPalette.setColor(QPalette::Link, Qt::blue);
    Label4->setPalette(linkPalette);
    Label4->setForegroundRole(QPalette::Link);
    Label4->setAutoFillBackground(true);
    SetCaption(Label4, ProductWebAddress());

    EditAmount = MakeEdit(GroupBox1, "EditAmount", 104, 24, 113, QStringLiteral("150000"));
    EditLength = MakeEdit(GroupBox1, "EditLength", 104, 64, 65, QStringLiteral("10"));
    EditInterest = MakeEdit(GroupBox1, "EditInterest", 104, 104, 65, QStringLiteral("7"));
    ComboPeriod = Place(new QComboBox(GroupBox1), "ComboPeriod", 104, 144, 137, 21);
    // The order carries the meaning: ReadRequest passes on only the index, 0 for weekly up to 6
    // for annually, so a moved or inserted entry would change the period that is calculated.
    ComboPeriod->addItems({QStringLiteral("Weekly"), QStringLiteral("Bi-weekly"),
                           QStringLiteral("Monthly"), QStringLiteral("Bi-monthy"),
                           QStringLiteral("Quarterly"), QStringLiteral("Semi-annually"),
                           QStringLiteral("Annually")});
    ComboPeriod->setCurrentIndex(0);
    ButtonCalculate = MakeButton(GroupBox1, "ButtonCalculate", 16, 184, 113, QStringLiteral("Calculate"));
    BtnClose = MakeButton(GroupBox1, "BtnClose", 248, 184, 121, QStringLiteral("Close"));

    SGResult = Place(new ScheduleGrid(this), "SGResult", 8, 240, 385, 361);
    // The view takes no ownership of a model set on it, so the model is given the grid as its
    // parent.
    schedule_ = new ScheduleModel(SGResult);
    SGResult->setModel(schedule_);

    // Each call puts its second control right after its first, so the pairs have to be linked from
    // the front of the chain to its end.
    setTabOrder(EditAmount, EditLength);
    setTabOrder(EditLength, EditInterest);
    setTabOrder(EditInterest, ComboPeriod);
    setTabOrder(ComboPeriod, ButtonCalculate);
    setTabOrder(ButtonCalculate, BtnClose);
    setTabOrder(BtnClose, SGResult);

    connect(ButtonCalculate, &QPushButton::clicked, this, &TFormMain::ButtonCalculateClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFormMain::BtnCloseClick);
    connect(Label4, &LinkLabel::clicked, this, &TFormMain::Label4Click);

    // Comes after setModel, because column widths and the current cell can only be set for columns
    // the grid already has.
    FormCreate();
}

void TFormMain::FormCreate() {
    schedule_->SetHeader({QStringLiteral("Period"), QStringLiteral("Interest Paid"),
                          QStringLiteral("Principal Paid"), QStringLiteral("Remaining Balance")});
    // The widths add up to 350 of the grid's 385 pixels, leaving 35 for its frame and a vertical
    // scroll bar. If kColumns grew without a new width here, the added column would get 0 and stay
    // hidden.
    constexpr int kColumnWidths[ScheduleModel::kColumns] = {45, 100, 100, 105};
    for (int column = 0; column < ScheduleModel::kColumns; ++column) {
        SGResult->setColumnWidth(column, kColumnWidths[column]);
    }
    SGResult->setCurrentIndex(schedule_->index(0, 0));
}

// Show events also come when a minimised window is restored; shown_ keeps those from moving the
// window again or taking the focus from the field in use.
void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (const QScreen* screen = this->screen()) {
        // The virtual geometry spans all screens of the desktop. One of 1920 by 1080 puts this
        // window at (1920 − 402) / 2 = 759 and (1080 − 664) / 2 = 208; on a smaller desktop the
        // offset stops at 0, which keeps the title bar in reach.
        const QRect desktop = screen->virtualGeometry();
        move(desktop.left() + std::max(0, (desktop.width() - width()) / 2),
             desktop.top() + std::max(0, (desktop.height() - height()) / 2));
    }
    EditAmount->setFocus(Qt::ActiveWindowFocusReason);
    EditAmount->selectAll();
}

// Passes the texts on unparsed; input that cannot be used comes back from the calculation as
// LoanRejected.
loan::LoanRequest TFormMain::ReadRequest() const {
    return {EditAmount->text().toStdString(), EditLength->text().toStdString(),
            EditInterest->text().toStdString(), ComboPeriod->currentIndex()};
}

void TFormMain::ButtonCalculateClick() {
    // Regional settings are read at each click, so a change to them shows in the next result.
    // Exceptions must not pass into Qt's signal dispatch, so whatever is thrown ends here.
    try {
        ShowOutcome(loan::CalculateLoan(ReadRequest(), loan::RegionalCurrencySettings()));
    } catch (...) {
        ShowMessage(this, kProgramError);
    }
}

// Taken by value so that the rows can be moved on to the model and not copied. The last branch
// relies on LoanFailed being the one alternative left; with another, std::get would throw.
void TFormMain::ShowOutcome(loan::LoanOutcome outcome) {
    if (auto* computed = std::get_if<loan::LoanComputed>(&outcome)) {
        ShowSchedule(std::move(*computed));
    } else if (const auto* rejected = std::get_if<loan::LoanRejected>(&outcome)) {
        ShowRejection(*rejected);
    } else {
        ShowMessage(this, QString::fromStdString(std::get<loan::LoanFailed>(outcome).message));
    }
}

void TFormMain::ShowSchedule(loan::LoanComputed computed) {
    // Moves out the rows alone, so the summary can still be read below.
    schedule_->SetRows(std::move(computed.rows));
    SetCaption(LabelTotalInterest, QString::fromStdString(computed.summary.totalInterest));
    SetCaption(LabelTotalPrincipal, QString::fromStdString(computed.summary.totalPrincipal));
    SetCaption(LabelTotalPeriod, QString::fromStdString(computed.summary.totalPeriods));
    SetCaption(LabelPayment, QString::fromStdString(computed.summary.payment));
}

// The schedule and totals of the last calculation stay on show. The focus is set after the
// message, so that the field has the last word.
void TFormMain::ShowRejection(const loan::LoanRejected& rejected) {
    ShowMessage(this, QString::fromStdString(rejected.message));
    QLineEdit* edit = EditFor(rejected.field);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// Interest shares the final return with any value outside the enumeration, so the result is never
// a missing field. Without a default label, compilers can warn about a field added later.
QLineEdit* TFormMain::EditFor(loan::InputField field) const {
    switch (field) {
        case loan::InputField::Amount: return EditAmount;
        case loan::InputField::Length: return EditLength;
        case loan::InputField::Interest: break;
    }
    return EditInterest;
}

void TFormMain::BtnCloseClick() { close(); }

void TFormMain::Label4Click() {
    try {
        // Whether the browser then manages to show the page is its own affair.
        if (!QDesktopServices::openUrl(ProductUrl())) ShowMessage(this, kLinkError);
    } catch (...) {
        ShowMessage(this, kLinkError);
    }
}
