// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Described.h"

#include <cstring>
#include <sstream>

namespace loadout {

// Cause and step are printed as plain integers. The mode is printed in octal, then the stream is
// set back to decimal so nothing printed after it comes out in octal.
void PrintTo(const FailureDetail& detail, std::ostream* out) {
  *out << "cause " << static_cast<int>(detail.Cause) << ", step " << static_cast<int>(detail.Step)
       << ", error " << detail.Number;
  // strerror's text is added only for a non-zero error; 0 means no error was recorded.
  if (detail.Number != 0) *out << " (" << std::strerror(detail.Number) << ")";
  // The native error is printed only when non-zero, so on other platforms it does not show up.
  if (detail.Native != 0) *out << ", Windows' error " << detail.Native;
  *out << ", size " << detail.Size << ", now " << detail.SizeNow << ", needed " << detail.Needed
       << ", written " << detail.Written << " of " << detail.Wanted << ", end " << detail.End
       << ", limit " << detail.Limit << ", mode " << std::oct << detail.Mode << std::dec
       << ", path '" << detail.Path << "', backup '" << detail.Backup << "'";
}

}  // namespace loadout

namespace testsupport {
namespace {

// Both result kinds carry a Status and a Detail; this prefixes the status as an integer and leaves
// the rest to PrintTo.
std::string Described(loadout::FileStatus status, const loadout::FailureDetail& detail) {
  std::ostringstream text;
  text << "status " << static_cast<int>(status) << ", ";
  PrintTo(detail, &text);
  return text.str();
}

}  // namespace

std::string Described(const loadout::FileResult& result) {
  return Described(result.Status, result.Detail);
}

std::string Described(const loadout::SaveResult& result) {
  return Described(result.Status, result.Detail);
}

}  // namespace testsupport
