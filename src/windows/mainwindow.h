// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/windingdesign.h"
#include "logic/windingform.h"
#include "logic/windingrules.h"

#include <QWidget>

#include <array>
#include <optional>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ControlDefinition;

// The main window "Current": the three inputs, the core list, the results and
// the buttons. Its handlers (core selection and the two computations) reach its
// controls through WindingForm, one step after another. Its context menu and
// Ctrl+D lead to the design check of the last computed design.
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

signals:
    // After each successful computation, with the design as computed.
    void designComputed(const WindingDesign &design);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // A control that the handlers reach, found once when the window is built.
    struct FormControl
    {
        QWidget *widget = nullptr;
        QLineEdit *edit = nullptr;  // null for the notes
        const ControlDefinition *definition = nullptr;
    };

    void createControls();
    void createDesignActions();
    void connectButton(QPushButton *button, const ControlDefinition &definition);
    void load();

    void selectCore();
    void computePower();
    void computeMultifilar();
    void designReady(const WindingDesign &design);
    void showDesignCheck();
    void copyDesign();
    void showFieldMenu(QLineEdit *field, const QPoint &position);
    void setTurnsTip(Control turns, const QString &summary);
    void updateAlTip();

    const FormControl &formControl(Control control) const;

    std::array<FormControl, ControlCount> m_formControls;
    QListWidget *m_coreList = nullptr;
    float m_currentAl = AlSentinel;

    // The last computed design, for the design check and its copy.
    std::optional<WindingDesign> m_lastDesign;
    QAction *m_designCheckAction = nullptr;
    QAction *m_copyDesignAction = nullptr;
};
