// The key field: a one-line editor of the key.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include <functional>

namespace quindle {

// The longest key the field takes. QLineEdit lays out, shapes and paints
// the whole line on every key press, and its undo puts a deleted selection
// back one character at a time, moving the rest of the line each time:
// bench_key_field measures the slowest key press at this length at about a
// fifth of the tenth of a second a key press may take, in any script; at
// four times the length it takes the whole tenth.
inline constexpr qsizetype longest_key_text = 16384;

// Keeps keys to longest_key_text: a paste, a drop, typing or an input
// method's text that would make a longer key is not taken, and the field
// says so through on_refusal instead.
class KeyField : public QLineEdit {
public:
    // `how` names the refused step ("paste", "drop", "key press", "input");
    // `length` is the key it would have made.
    using Refusal = std::function<void(const char* how, qsizetype length)>;

    explicit KeyField(QWidget* parent = nullptr);
    void on_refusal(Refusal refused) { refused_ = std::move(refused); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Whether `inserted` units may go in, where `replaced` are taken out;
    // tells the refusal when not.
    bool takes(const char* how, qsizetype inserted, qsizetype replaced);
    bool takes_paste(QClipboard::Mode mode);

    Refusal refused_;
};

// Puts `key` in place of the field's text as one step of the field's own
// undo history: Ctrl+Z brings the old key back, redo the new one, and what
// is typed afterwards is a step of its own.
void write_key(QLineEdit& field, const QString& key);

// Throws the failure that tells of a key of `length` characters refused.
[[noreturn]] void refuse_long_key(const char* how, qsizetype length);

} // namespace quindle
