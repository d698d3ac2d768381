// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt widgets of a class window: the frame with caption and menu bar, and
// the client area that turns Qt events into messages.
#include <QCloseEvent>
#include <QMainWindow>
#include <QWidget>

class ClientWidget : public QWidget {
public:
    explicit ClientWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

class FrameWindow : public QMainWindow {
public:
    FrameWindow();

protected:
    void closeEvent(QCloseEvent* e) override;
};
