#pragma once

#include "logic/windingform.h"
#include "logic/windingrules.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
struct ControlDefinition;

// The main window "Current": the three inputs, the core list, the results and
// the buttons. Its handlers (core selection and the two computations) reach its
// controls through WindingForm, one step after another.
class MainWindow : public QWidget, public WindingForm
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    QString text(Control control) const override;
    void setText(Control control, const QString &text) override;
    void setShown(Control control, bool shown) override;
    void setAlValueRed(bool red) override;
    qint16 selectedPosition() const override;
    float currentAl() const override;
    void setCurrentAl(float al) override;
    QLocale numberLocale() const override;

private:
    // A control that the handlers reach, found once when the window is built.
    struct FormControl
    {
        QWidget *widget = nullptr;
        QLineEdit *edit = nullptr;  // null for the notes
        const ControlDefinition *definition = nullptr;
    };

    void createControls();
    void connectButton(QPushButton *button, const ControlDefinition &definition);
    void load();

    void selectCore();
    void computePower();
    void computeMultifilar();
    void showInfo();
    void showWebLink();

    const FormControl &formControl(Control control) const;

    std::array<FormControl, ControlCount> m_formControls;
    QListWidget *m_coreList = nullptr;
    float m_currentAl = AlSentinel;
};
