#pragma once

#include "logic/windingform.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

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
    void setVisible(Control control, bool visible) override;
    void setAlValueRed(bool red) override;
    qint16 selectedPosition() const override;
    float currentAl() const override;
    void setCurrentAl(float al) override;
    QLocale numberLocale() const override;

    using QWidget::setVisible;

private:
    void createControls();
    void connectHandlers();
    void load();

    QWidget *control(Control control) const;
    QLineEdit *lineEdit(Control control) const;

    QListWidget *m_coreList = nullptr;
    float m_currentAl = AlSentinel;
};
