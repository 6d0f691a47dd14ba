// The form in which two profile names are compared, so that names which read alike are one name.
#pragma once

#include <string>
#include <string_view>

namespace casebook {

// Without control and format characters, which leave no mark (a zero-width space, a right-to-left mark, DEL), and
// without the white space of any kind at either end. Each white space left inside is a plain space, and the rest is
// brought into Unicode's canonical form and folded in case, so that "É" composed and "e" with a combining accent are
// one name. Empty for a name that shows nothing.
std::string NameForm(std::string_view name);

}  // namespace casebook
