/*
 * Stacks the note over the view in a column without margins, and gives the view an Undo action
 * that starts disabled.
 */
#include "big_input_widget.h"

#include "notice_bar.h"
#include "text_view.h"

#include <QCoreApplication>
#include <QAction>
#include <QBoxLayout>
#include <QKeySequence>

namespace quindle {

BigInput::BigInput(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    note_ = new NoticeBar;
    note_->setObjectName(QStringLiteral("big_input_note"));
    column->addWidget(note_);
    view_ = new TextView;
    view_->setObjectName(QStringLiteral("t1_view"));
    view_->setAccessibleName(QCoreApplication::translate("quindle", "input text"));
    // The stretch of 1 gives the view the height that the note leaves.
    column->addWidget(view_, 1);
    undo_ = new QAction(QCoreApplication::translate("quindle", "&Undo"), view_);
    undo_->setObjectName(QStringLiteral("big_input_undo"));
    undo_->setShortcut(QKeySequence::Undo);
    // The shortcut works only while the view itself has the focus, leaving Ctrl+Z elsewhere to
    // other widgets.
    undo_->setShortcutContext(Qt::WidgetShortcut);
    undo_->setEnabled(false);
    view_->addAction(undo_);
}

} // namespace quindle
