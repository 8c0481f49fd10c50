// The inline notice a window shows when something failed, or to tell the
// user one thing: an icon, a line or two of plain words, at most one action
// button, and a close button. It sits in its window's layout and pushes the
// widgets below it down while shown; it never covers text. Each window has
// one bar; a newer notice replaces the one shown.
#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace quindle {

enum class NoticeKind { Error, Information };

// A button on the bar that does one thing, for example "Edit anyway".
// Pressing it closes the bar, then runs `run`.
struct NoticeAction {
    QString label;
    std::function<void()> run;
};

class NoticeBar : public QFrame {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* parent = nullptr);

    // Shows `text` (plain text, never markup) and tells screen readers.
    void show_notice(NoticeKind kind, const QString& text, const NoticeAction& action = {});
    // Hides the bar; the focus, if it was on the bar, moves on.
    void dismiss();

    NoticeKind kind() const { return kind_; }
    // How many notices the bar has shown: tells whether one came meanwhile.
    int shown_count() const { return shown_count_; }
    QString text() const;
    QPushButton* close_button() const { return close_; }
    QPushButton* action_button() const { return action_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NoticeKind kind_ = NoticeKind::Error;
    int shown_count_ = 0;
    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QString text_plain_;
    QPushButton* action_ = nullptr;
    QPushButton* close_ = nullptr;
    std::function<void()> run_action_;
};

// Adds a hidden bar at the end of `layout`; the window that holds the layout
// shows its notices there.
NoticeBar* add_notice_bar(QBoxLayout* layout);

// Shows a notice in the bar of the window that holds `widget` (the widget
// itself or any widget inside it). Does nothing where there is no bar.
void show_notice(QWidget* widget, NoticeKind kind, const QString& text,
                 const NoticeAction& action = {});

// Closes the notice of the window that holds `widget`, if one is shown.
void clear_notice(QWidget* widget);

// The bar of the window that holds `widget`, shown or not, or nullptr. Found
// by its object name, for those who hold no pointer to it (tests, tools):
// the program keeps the pointers add_notice_bar returns.
NoticeBar* notice_bar_of(QWidget* widget);

} // namespace quindle
