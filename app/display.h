// Opens the display the window goes on. Without one, Qt would abort the
// program after four lines about its platform plugins; instead one line
// says what to set, and the program ends with start_no_display.
#pragma once

#include <QApplication>

#include <memory>

namespace quindle {

// The application, on the display that the environment or Qt's options
// (-platform, -display: `options_name_display`) name. Ends the program when
// there is none.
std::unique_ptr<QApplication> open_display(int& argc, char** argv, bool options_name_display);

} // namespace quindle
