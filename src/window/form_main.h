#pragma once

#include <QWidget>

#include "loan.h"
#include "screen_fit.h"

class Announcement;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class QScrollArea;
class LinkLabel;
class LinkOpener;
class PrintCommand;
class PrintPreview;
class ScheduleGrid;
class ScheduleModel;
class StatusArea;

// The main window: the loan parameters, the Calculate and Close buttons, the web address
// link, the schedule grid and the four totals. Each control carries its name in the window's
// design as its objectName ("EditAmount", "Label4", "SGResult", ...): tests and assistive
// tools find it by that.
class TFormMain : public QWidget {
    Q_OBJECT

  public:
    explicit TFormMain(QWidget* parent = nullptr);

    // The four inputs as they stand in the controls.
    loan::LoanRequest readRequest() const;
    // Shows an outcome: a message and the focus on the field at fault, "Program Error", or
    // the schedule and its totals.
    void showOutcome(loan::LoanOutcome outcome);
    void showSchedule(loan::LoanComputed computed);

  public slots:
    void ButtonCalculateClick();
    void BtnCloseClick();
    void Label4Click();
    // Prints the schedule shown (the grid's Print…, Ctrl+P); nothing before the first schedule.
    void PrintClick();
    // Shows the pages a print would send (the grid's Print Preview…, Ctrl+Shift+P); nothing
    // before the first schedule.
    void PrintPreviewClick();

    PrintCommand& printCommand() const { return *printer; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void applyTabOrder();
    // Fits the window to the screen it is on (see screen_fit.h), again whenever that screen,
    // its available area, its scale or the window's frame changes.
    void fitToScreen();
    void applyFit(const WindowFit& fit);
    static WindowScreen windowScreen(const QScreen& screen);
    void watchScreen(QScreen* screen);
    // Puts the controls in a scroll area of their own (SCROLL), or back in the window.
    void scrollContent(bool scroll);
    void showRejection(const loan::LoanRejected& rejected);
    QLineEdit* editFor(loan::InputField field) const;
    void showLinkError();
    // Back to the window after a dialog, the focus on FOCUS, where it was before.
    void returnFocus(QWidget* focus);
    // The message for a rejected field, in the user's language.
    static QString rejectionMessage(loan::InputField field);
    // Sets a total's label: CAPTION with the calculation's FIGURE for its %1.
    void showTotal(QLabel* label, const QString& caption, const std::string& figure);

    StatusArea* totalsArea;
    Announcement* resultAnnouncement;
    QLabel* totalInterestLabel;
    QLabel* totalPrincipalLabel;
    QLabel* totalPeriodsLabel;
    QLabel* paymentLabel;
    QGroupBox* parametersGroup;
    QLabel* amountLabel;
    QLabel* lengthLabel;
    QLabel* interestLabel;
    QLabel* periodicityLabel;
    QLabel* currencySymbolLabel;
    QLabel* yearsUnitLabel;
    QLabel* percentUnitLabel;
    LinkLabel* webAddressLink;
    LinkOpener* linkOpener;
    QLineEdit* amountEdit;
    QLineEdit* lengthEdit;
    QLineEdit* interestEdit;
    QComboBox* periodicityCombo;
    QPushButton* calculateButton;
    QPushButton* closeButton;
    ScheduleGrid* scheduleGrid;
    ScheduleModel* scheduleModel;
    PrintCommand* printer;
    PrintPreview* printPreview;
    // The inputs of the Calculate in progress, and of the one the schedule shown comes from.
    loan::LoanRequest calculating;
    bool shown = false;
    WindowFit fitted;
    QMargins fittedFrame;
    QList<QMetaObject::Connection> screenWatch;
    QScrollArea* contentScroller = nullptr;
    QWidget* contentPage = nullptr;
};
