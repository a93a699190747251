/*
 * Gives a window test typed pointers to the controls of a TFormMain, and the steps that open,
 * drive and close that window. The pointers are looked up once, when FormControls is built, and
 * the objects behind them belong to the window. A FormControls is therefore usable only while its
 * form lives, so opening builds the form first and closing drops the controls first.
 */
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "form_main.h"
#include "grid/schedule_grid.h"
#include "link/link_label.h"
#include "platform.h"

// The window's controls, found by their object names as a test or an automation tool finds
// them; a control that is missing fails at once.
struct FormControls {
    explicit FormControls(const TFormMain& form)
        : LabelTotalInterest(find<QLabel>(form, "LabelTotalInterest")),
          LabelTotalPrincipal(find<QLabel>(form, "LabelTotalPrincipal")),
          LabelTotalPeriod(find<QLabel>(form, "LabelTotalPeriod")),
          LabelPayment(find<QLabel>(form, "LabelPayment")),
          GroupBox1(find<QGroupBox>(form, "GroupBox1")),
          LabelAmount(find<QLabel>(form, "LabelAmount")),
          LabelLength(find<QLabel>(form, "LabelLength")),
          LabelInterest(find<QLabel>(form, "LabelInterest")),
          LabelPeriodicity(find<QLabel>(form, "LabelPeriodicity")),
          Label1(find<QLabel>(form, "Label1")),
          Label2(find<QLabel>(form, "Label2")),
          Label3(find<QLabel>(form, "Label3")),
          Label4(find<LinkLabel>(form, "Label4")),
          EditAmount(find<QLineEdit>(form, "EditAmount")),
          EditLength(find<QLineEdit>(form, "EditLength")),
          EditInterest(find<QLineEdit>(form, "EditInterest")),
          ComboPeriod(find<QComboBox>(form, "ComboPeriod")),
          ButtonCalculate(find<QPushButton>(form, "ButtonCalculate")),
          BtnClose(find<QPushButton>(form, "BtnClose")),
          SGResult(find<ScheduleGrid>(form, "SGResult")) {}

    // Fills in the four inputs and presses Calculate with the mouse.
    void calculate(const QString& amount, const QString& length, const QString& interest,
                   int periodicity) const {
        // The inputs are written before the click because the calculation starts from what they
        // hold at that moment. The periodicity is an index into ComboPeriod, where 0 is Weekly and
        // 2 is Monthly. A test that expects a message box creates its ModalCatcher before calling
        // this.
        EditAmount->setText(amount);
        EditLength->setText(length);
        EditInterest->setText(interest);
        ComboPeriod->setCurrentIndex(periodicity);
        QTest::mouseClick(ButtonCalculate, Qt::LeftButton);
    }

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

private:
    template <typename Widget>
    static Widget* find(const TFormMain& form, const char* name) {
        // findChild searches the whole tree below the form and needs both the class and the object
        // name to match, so a control of another class counts as missing. qFatal then ends the
        // whole run, not just the current test.
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("The window has no %s", name);
        return widget;
    }
};

// Replaces FORM, and UI with it, by a new window, shown.
inline void openWindow(std::unique_ptr<TFormMain>& form, std::unique_ptr<FormControls>& ui) {
    form = std::make_unique<TFormMain>();
    // The previous FormControls, if there was one, still points into the form replaced on the line
    // before, so it must not be used between the two assignments.
    ui = std::make_unique<FormControls>(*form);
    QVERIFY(platform::showWindow(form.get()));
}

// Closes the window the test opened, once its frames are answered (see platform::settleFrames).
inline void closeWindow(std::unique_ptr<TFormMain>& form, std::unique_ptr<FormControls>& ui) {
    ui.reset();
    // A null form is accepted, so closing a window that is already closed does nothing more.
    if (form) platform::settleFrames(form.get());
    form.reset();
}
