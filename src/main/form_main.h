#pragma once

#include <QWidget>

#include "loan.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LinkLabel;
class ScheduleGrid;
class ScheduleModel;

// The main window: the loan parameters, the Calculate and Close buttons, the web address
// link, the schedule grid and the four totals.
class TFormMain : public QWidget {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);

    // The four inputs as they stand in the controls.
    loan::LoanRequest ReadRequest() const;
    // Shows an outcome: a message and the focus on the field at fault, "Program Error", or
    // the schedule and its totals.
    void ShowOutcome(loan::LoanOutcome outcome);
    void ShowSchedule(loan::LoanComputed computed);

    QLabel* LabelTotalInterest;
    QLabel* LabelTotalPrincipal;
    QLabel* LabelTotalPeriod;
    QLabel* LabelPayment;
    QGroupBox* GroupBox1;
    QLabel* LabelAmount;
    QLabel* LabelLength;
    QLabel* LabelInterest;
    QLabel* LabelPeriodicity;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    LinkLabel* Label4;
    QLineEdit* EditAmount;
    QLineEdit* EditLength;
    QLineEdit* EditInterest;
    QComboBox* ComboPeriod;
    QPushButton* ButtonCalculate;
    QPushButton* BtnClose;
    ScheduleGrid* SGResult;

public slots:
    void ButtonCalculateClick();
    void BtnCloseClick();
    void Label4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void ShowRejection(const loan::LoanRejected& rejected);
    QLineEdit* EditFor(loan::InputField field) const;

    ScheduleModel* schedule_;
    bool shown_ = false;
};
