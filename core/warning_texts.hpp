#pragma once
// The texts of the warnings that the summary prints once per kind.

#include <span>
#include <string_view>

namespace varko {

/// The lines of the text of warning kind k (|code|); empty when it has none.
std::span<const std::string_view> warning_text(int k);

}  // namespace varko
