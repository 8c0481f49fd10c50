/*
 * Builds the main window's widget tree and connects its controls to the program's commands. The
 * work runs from the outside in: the window frame, the left bar, the top bar with the key, then
 * the notice, progress, input and output areas, and last the pictures. Handlers share one
 * ProgramState, which they hold by reference and read only when they fire, so a button can be
 * connected before the widgets its command uses exist. Clicks on the command buttons go through
 * run_command with the notice bar; quit goes straight to the application. The layouts give the
 * widgets their parents, so the pointers kept in the state own nothing and are good only while the
 * window lives.
 */
#include "main_window.h"

#include "area_text.h"
#include "cipher_commands.h"
#include "colours.h"
#include "dark_button_style.h"
#include "dark_radio_style.h"
#include "filled_frame.h"
#include "find_key_action.h"
#include "use_as_input_action.h"
#include "fonts.h"
#include "input_area.h"
#include "input_editor.h"
#include "key_command.h"
#include "key_field.h"
#include "line_edit_accessible.h"
#include "main_window_style.h"
#include "notice_bar.h"
#include "progress_strip.h"
#include "radio_group_tab.h"
#include "run_command.h"
#include "save_dialog.h"
#include "text_view.h"
#include "upload_command.h"
#include "window_fit.h"
#include "window_shortcuts.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>



namespace quindle {

namespace {

// The parent owns the frame. `colour` has to be a name QColor can parse, such as "#e6e6e6"; `name`
// becomes the object name.
QFrame* make_filled_frame(const char* name, const char* colour, QWidget* parent)
{
    auto* frame = new FilledFrame(QColor(QLatin1String(colour)), parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

// A label's own text colour, whatever the desktop's palette.
void set_text_colour(QLabel* label, const char* colour)
{
    // Works on a copy of the label's palette, so that the roles other than WindowText stay as they
    // were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(QLatin1String(colour)));
    label->setPalette(palette);
}

// A button of the left column. Its shortcut works anywhere in the window,
// the text areas included, and is named in its tooltip; Enter presses it
// when it has the focus.
QPushButton* add_button(QBoxLayout* column, QStyle* style, const char* name, const QString& label,
                        QKeySequence shortcut)
{
    auto* button = new QPushButton(label);
    button->setStyle(style);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(24, 24));
    // Comes after the label is set: QAbstractButton::setText replaces the shortcut with the
    // label's mnemonic, so a later change of text would have to set the shortcut again.
    button->setShortcut(shortcut);
    // The two-argument arg() fills both places in one pass, so a percent sign in a translated
    // label is not taken for a place marker. "Decode" with Ctrl+D gives "Decode (Ctrl+D)".
    button->setToolTip(QStringLiteral("%1 (%2)").arg(label, shortcut.toString(QKeySequence::NativeText)));
    button->setAutoDefault(true);
    column->addWidget(button);
    return button;
}

// The area has no parent until the caller puts it into a layout.
InputEditor* make_text_area(const char* name, const QFont& font)
{
    auto* area = new InputEditor;
    area->setObjectName(QLatin1String(name));
    area->setFont(font);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Breaks inside words too. A long run of letters without a space would otherwise reach past
    // the edge, where no horizontal scroll bar leads to it.
    area->setWordWrapMode(QTextOption::WrapAnywhere);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

// The left column's buttons, which take their pictures once the window is built.
struct LeftBarButtons {
    QPushButton* decode;
    QPushButton* encode;
    QPushButton* upload;
    QPushButton* save;
    QPushButton* generate;
    QPushButton* quit;
};

// Expects state.mode to hold the starting key mode. state.notice_bar is set only after this
// returns, so the handlers must go on reading it through `state` at the click, never copy the
// pointer here.
LeftBarButtons build_left_bar(ProgramState& state, QFrame* left_bar)
{
    left_bar->setFixedWidth(220);
    // One style for all the bar's buttons, gone with the bar.
    auto* style = new DarkButtonStyle;
    // QWidget::setStyle does not take ownership, so without this parent nothing would delete the
    // style.
    style->setParent(left_bar);
    auto* column = new QVBoxLayout(left_bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* btn3 = add_button(column, style, "btn3", QCoreApplication::translate("quindle", "Decode"),
                            Qt::CTRL | Qt::Key_D);
    auto* btn2 = add_button(column, style, "btn2", QCoreApplication::translate("quindle", "Encode"),
                            Qt::CTRL | Qt::Key_E);
    auto* btn1 = add_button(column, style, "btn1", QCoreApplication::translate("quindle", "Upload a text file"),
                            Qt::CTRL | Qt::Key_O);
    auto* btn4 = add_button(column, style, "btn4", QCoreApplication::translate("quindle", "save"),
                            Qt::CTRL | Qt::Key_S);
    auto* btn = add_button(column, style, "btn", QCoreApplication::translate("quindle", "Generate a key"),
                            Qt::CTRL | Qt::Key_G);

    auto* mode_single = new QRadioButton(QCoreApplication::translate("quindle", "Single digit key"));
    // The two names are also the selectors in mode_radio_style, so they must change together or
    // the margins are lost.
    mode_single->setObjectName(QStringLiteral("mode_single"));
    auto* mode_multi = new QRadioButton(QCoreApplication::translate("quindle", "Multi digit key"));
    mode_multi->setObjectName(QStringLiteral("mode_multi"));
    for (QRadioButton* mode : {mode_single, mode_multi})
        mode->setStyleSheet(with_colours(QLatin1String(mode_radio_style) + QLatin1String(dark_radio_style)));
    (state.mode == cipher::KeyMode::Multi ? mode_multi : mode_single)->setChecked(true);
    // Entering the layout makes both buttons children of the left bar. Radio buttons exclude each
    // other only among siblings, so they must keep one parent.
    column->addWidget(mode_single, 0, Qt::AlignLeft);
    column->addWidget(mode_multi, 0, Qt::AlignLeft);
    tab_enters_on_checked({mode_single, mode_multi});

    auto* btn5 = add_button(column, style, "btn5", QCoreApplication::translate("quindle", "quit"),
                            Qt::CTRL | Qt::Key_Q);
    // Takes the height left over, which keeps the buttons together at the top.
    column->addStretch(1);

    QObject::connect(btn3, &QPushButton::clicked, left_bar,
                     [&state] { run_command(state.notice_bar, "decode", [&] { return decode(state); }); });
    QObject::connect(btn2, &QPushButton::clicked, left_bar,
                     [&state] { run_command(state.notice_bar, "encode", [&] { return encode(state); }); });
    QObject::connect(btn1, &QPushButton::clicked, left_bar,
                     [&state] { run_command(state.notice_bar, "upload", [&] { return uploadfiles(state); }); });
    QObject::connect(btn4, &QPushButton::clicked, left_bar,
                     [&state] { run_command(state.notice_bar, "save", [&] { savefile(state); }); });
    QObject::connect(btn, &QPushButton::clicked, left_bar,
                     [&state] { run_command(state.notice_bar, "generate a key", [&] { generateakey(state); }); });
    // Connected after the starting choice was checked, so that check does not write to the state.
    // A switch from single to multi fires both handlers: this one with false, which is ignored,
    // and the other with true, which sets the mode.
    QObject::connect(mode_single, &QRadioButton::toggled, left_bar, [&state](bool on) {
        if (on)
            state.mode = cipher::KeyMode::Single;
    });
    QObject::connect(mode_multi, &QRadioButton::toggled, left_bar, [&state](bool on) {
        if (on)
            state.mode = cipher::KeyMode::Multi;
    });
    QObject::connect(btn5, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    // Matched to the fields by position: btn3 is decode, btn2 encode, btn1 upload. The six share
    // one type, so a wrong order would still compile and put pictures on the wrong buttons.
    return {btn3, btn2, btn1, btn4, btn, btn5};
}

void build_top_bar(ProgramState& state, QFrame* top_bar)
{
    top_bar->setFixedHeight(40);
    auto* row = new QHBoxLayout(top_bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* prompt = new QLabel(QCoreApplication::translate("quindle", "Write your text here:"));
    prompt->setObjectName(QStringLiteral("prompt_label"));
    prompt->setFont(arial(14));
    prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    set_text_colour(prompt, colours::dark);
    // The stretch gives the prompt the width that the key's frame leaves, so it is centred in that
    // part and not in the whole bar.
    row->addWidget(prompt, 1);

    auto* key_frame = make_filled_frame("key_frame", window_colours::top_bar, top_bar);
    auto* key_row = new QHBoxLayout(key_frame);
    key_row->setContentsMargins(0, 0, 0, 0);
    key_row->setSpacing(0);
    auto* key_label = new QLabel(QCoreApplication::translate("quindle", "Key:"));
    key_label->setObjectName(QStringLiteral("key_label"));
    key_label->setFont(segoe_ui(10));
    set_text_colour(key_label, window_colours::key_label_text);
    key_row->addWidget(key_label);
    key_row->addSpacing(5 + 10);

    auto* key_entry = new KeyField;
    // `how` serves twice, as the command's name for run_command and as an argument of
    // refuse_long_key.
    key_entry->on_refusal([&state](const char* how, qsizetype length) {
        run_command(state.notice_bar, how, [&] { refuse_long_key(how, length); });
    });
    state.key_entry = key_entry;
    state.key_entry->setObjectName(QStringLiteral("key_entry"));
    state.key_entry->setAccessibleName(QCoreApplication::translate("quindle", "key"));
    // Must come before the width is worked out, since fontMetrics() measures the font set at that
    // moment.
    state.key_entry->setFont(segoe_ui(10));
    // Fifteen average characters wide, plus the frame QLineEdit draws.
    const int char_width = state.key_entry->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // With a "0" 7 pixels wide, this is 15 * 7 + 8 = 113 pixels.
    state.key_entry->setFixedWidth(15 * char_width + 8);
    key_row->addWidget(state.key_entry);
    key_row->addSpacing(10);

    row->addSpacing(10);
    row->addWidget(key_frame);
    row->addSpacing(10);
}

void show_icons(const LeftBarButtons& buttons, const Icons& icons)
{
    buttons.decode->setIcon(icons.unlockicon);
    buttons.encode->setIcon(icons.lockicon);
    buttons.upload->setIcon(icons.loadicon);
    buttons.save->setIcon(icons.saveicon);
    buttons.generate->setIcon(icons.gicon);
    buttons.quit->setIcon(icons.endicon);
}

} // namespace

// The lambda may hold `icons` by reference because the other overload calls it before it returns.
std::unique_ptr<QWidget> build_main_window(ProgramState& state, const Icons& icons)
{
    return build_main_window(state, [&icons] { return icons; });
}

// If `icons_when_built` throws, the exception passes to the caller and the window is deleted on
// the way. The pointers already stored in `state` must not be used after that.
std::unique_ptr<QWidget> build_main_window(ProgramState& state, const std::function<Icons()>& icons_when_built)
{
    // For the key field and the file dialogs' name fields alike.
    install_line_edit_accessible();
    // Grey behind the bars, which cover it all.
    auto screen = std::make_unique<FilledFrame>(QColor(QLatin1String(window_colours::screen)));
    // Set early because later steps, such as add_find_key_action, use it as the parent of what
    // they create.
    state.screen = screen.get();
    screen->setObjectName(QStringLiteral("screen"));
    screen->setWindowTitle(QStringLiteral("Quindle's decoder"));
    fit_on_screen(*screen, QSize(1000, 650));

    auto* row = new QHBoxLayout(screen.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* left_bar = make_filled_frame("left_bar", window_colours::left_bar, screen.get());
    const LeftBarButtons buttons = build_left_bar(state, left_bar);
    row->addWidget(left_bar);

    auto* main = make_filled_frame("main", window_colours::main, screen.get());
    auto* work_column = new QVBoxLayout(main);
    work_column->setContentsMargins(0, 0, 0, 0);
    work_column->setSpacing(0);
    // The left bar's width is fixed, so the stretch gives this part the rest: in a window 1000
    // pixels wide, 1000 - 220 = 780.
    row->addWidget(main, 1);

    auto* top_bar = make_filled_frame("top_bar", window_colours::top_bar, main);
    build_top_bar(state, top_bar);
    work_column->addWidget(top_bar);
    // Between the strip and the input area, pushing the areas down.
    state.notice_bar = add_notice_bar(work_column);
    state.progress_strip = add_progress_strip(work_column);

    auto* input = make_text_area("t1", arial(14));
    // A paste too big to edit is shown read-only, as a load of it would be;
    // one the memory cannot take is refused with a notice. Any other paste
    // is the editor's own, and leaves a notice as it is.
    input->divert_insertions([&state](const QMimeData* source) {
        // False hands the insertion back to the editor; true tells it that the paste has been
        // dealt with.
        if (!source->hasText())
            return false;
        // Starts as true for the case where the call below ends in an exception and assigns
        // nothing: the paste then counts as handled, and the editor does not try to insert the
        // same text itself.
        bool diverted = true;
        run_command(state.notice_bar, "paste", [&] {
            diverted = state.input.paste_too_big_to_edit(source->text());
            return diverted ? Outcome::Done : Outcome::NothingDone;
        });
        return diverted;
    });
    // A change the user made to the input answers whatever the notice said
    // of it: a refused drop, a refused edit.
    QObject::connect(input, &InputEditor::edited_by_user, input,
                     [&state] { state.notice_bar->dismiss(); });
    // Edits that would make a line too long to edit smoothly are taken back.
    input->limit_lines(editable_line, [&state](qsizetype line_units) {
        run_command(state.notice_bar, "edit", [&] { refuse_long_line(line_units); });
    });
    state.t1 = input;
    state.t1->setAccessibleName(QCoreApplication::translate("quindle", "input text"));
    work_column->addWidget(state.t1, 1);
    auto* big_input = new BigInput;
    big_input->setObjectName(QStringLiteral("big_input"));
    big_input->view()->setFont(arial(14));
    // Hidden explicitly, so that showing the window does not show it as well. A hidden widget
    // takes no room in the layout, so the input and output areas share the height evenly; when
    // shown, its equal stretch gives it the same share.
    big_input->hide();
    work_column->addWidget(big_input, 1);
    // Must precede add_find_key_action, which adds its entries to the big view's menu only if
    // state.input.big_view() returns one.
    state.input.set_widgets(state.t1, big_input, state.notice_bar, state.progress_strip);
    QObject::connect(big_input->undo_action(), &QAction::triggered, big_input,
                     [&state] { run_command(state.notice_bar, "undo", [&] { state.input.undo_load(); }); });
    add_find_key_action(state);

    state.t2 = new TextView;
    // output_style selects by class and by this object name, so changing the name here alone would
    // leave the output area without its colours.
    state.t2->setObjectName(QStringLiteral("t2"));
    state.t2->setFont(arial_black(14));
    state.t2->setStyleSheet(with_colours(QLatin1String(output_style)));
    // Read-only; the text can be selected and copied, and Tab moves on.
    state.t2->setAccessibleName(QCoreApplication::translate("quindle", "output text"));
    work_column->addWidget(state.t2, 1);
    set_area_text(state.t2, QCoreApplication::translate("quindle", "output here"));
    add_use_as_input_action(state);
    give_command_shortcuts_precedence(screen.get());
    accept_file_drops(state);
    // The pictures are asked for here, on the thread that builds the widgets, which QPixmap needs.
    show_icons(buttons, icons_when_built());
    // So that a user can type at once.
    state.t1->setFocus();

    // Converts to a pointer to QWidget, whose virtual destructor deletes the frame and its
    // children correctly. The window is still unshown; the caller shows it.
    return screen;
}

} // namespace quindle
