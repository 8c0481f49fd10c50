// How long a key press in the key field takes with long keys: each step a
// user may take (paste, Home, End, a digit typed, Backspace, Shift+Home,
// Ctrl+Z after deleting half of the key), with its paint, in a bare
// QLineEdit of the key field's font over growing lengths and scripts; then
// the program's own field at its longest key, and the refusal of a longer
// paste.
#include "fonts.h"
#include "key_field.h"
#include "main_window.h"
#include "notice_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace {

double seconds_since(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// One key press and its release, sent to the field, then its paint.
double press(QLineEdit* field, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {})
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(field, &up);
    field->repaint();
    QApplication::processEvents();
    return seconds_since(timer);
}

struct Step {
    const char* name;
    std::function<double(QLineEdit*)> take;
};

const std::vector<Step>& steps()
{
    static const std::vector<Step> all = {
        {"paste", [](QLineEdit* f) { return press(f, Qt::Key_V, Qt::ControlModifier); }},
        {"Home", [](QLineEdit* f) { return press(f, Qt::Key_Home); }},
        {"End", [](QLineEdit* f) { return press(f, Qt::Key_End); }},
        {"digit", [](QLineEdit* f) { return press(f, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")); }},
        {"Backspace", [](QLineEdit* f) { return press(f, Qt::Key_Backspace); }},
        {"Shift+Home", [](QLineEdit* f) { return press(f, Qt::Key_Home, Qt::ShiftModifier); }},
        // Qt puts back a deleted selection one character at a time, each
        // moving the rest of the text: the worst undo.
        {"undo of half", [](QLineEdit* f) {
             f->setSelection(0, int(f->text().size() / 2));
             press(f, Qt::Key_Delete);
             return press(f, Qt::Key_Z, Qt::ControlModifier);
         }},
    };
    return all;
}

// The slowest step, and its name, with `key` pasted into `field`.
std::pair<double, const char*> slowest_step(QLineEdit* field, const QString& key)
{
    field->clear();
    field->setFocus();
    QGuiApplication::clipboard()->setText(key);
    std::pair<double, const char*> slowest{0, ""};
    for (const Step& step : steps()) {
        const double took = step.take(field);
        if (took > slowest.first)
            slowest = {took, step.name};
    }
    return slowest;
}

QString repeated_to(const QString& unit, qsizetype length)
{
    return unit.repeated(length / unit.size() + 1).left(length);
}

struct Script {
    const char* name;
    QString unit;
};

void bare_field_rows()
{
    const Script scripts[] = {
        {"digits", QStringLiteral("0123456789")},
        {"digits and words", QStringLiteral("31 and 41 ")},
        {"Arabic", QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 ")},
        {"Devanagari", QString::fromUtf8("\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87 ")},
        {"emoji", QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x8e\x89")},
    };
    std::printf("| characters | %s |\n", "slowest step: digits | digits and words | Arabic | Devanagari | emoji");
    std::printf("|---|---|---|---|---|---|\n");
    for (const qsizetype length : {4096, 16384, 32768, 65536, 262144}) {
        std::printf("| %lld |", static_cast<long long>(length));
        for (const Script& script : scripts) {
            QLineEdit field;
            field.setFont(quindle::segoe_ui(10));
            field.setMaxLength(std::numeric_limits<int>::max());
            field.setFixedWidth(150);
            field.show();
            QApplication::processEvents();
            const auto [seconds, step] = slowest_step(&field, repeated_to(script.unit, length));
            std::printf(" %6.3f s (%s) |", seconds, step);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
}

void program_field_rows()
{
    quindle::ProgramState state;
    std::unique_ptr<QWidget> screen = quindle::build_main_window(state, quindle::Icons{});
    screen->show();
    QApplication::processEvents();
    QLineEdit* field = state.key_entry;
    const Script scripts[] = {
        {"digits", QStringLiteral("0123456789")},
        {"Arabic", QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 ")},
    };
    std::printf("\n| the program's key field | slowest step |\n|---|---|\n");
    for (const Script& script : scripts) {
        const auto [seconds, step] = slowest_step(field, repeated_to(script.unit, quindle::longest_key_text - 1));
        std::printf("| %lld characters of %s | %6.3f s (%s) |\n",
                    static_cast<long long>(quindle::longest_key_text - 1), script.name, seconds, step);
    }
    for (const qsizetype length : {qsizetype(1) << 20, qsizetype(10) << 20}) {
        field->clear();
        QGuiApplication::clipboard()->setText(repeated_to(QStringLiteral("0123456789"), length));
        const double refused = press(field, Qt::Key_V, Qt::ControlModifier);
        std::printf("| a paste of %lld Mi digits, refused%s | %6.3f s |\n",
                    static_cast<long long>(length >> 20),
                    field->text().isEmpty() && quindle::notice_bar_of(field)->isVisible() ? "" : " (NOT refused)",
                    refused);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::printf("The slowest of a paste, Home, End, a digit typed, Backspace, Shift+Home and\n"
                "Ctrl+Z after deleting half of the key, each with its paint, in a bare\n"
                "QLineEdit of the key field's font:\n\n");
    bare_field_rows();
    program_field_rows();
    return 0;
}
