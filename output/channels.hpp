#pragma once
// The run files are opened on fixed channels: 5 input, 6 report, 7 plot,
// 8 runtime messages, 9 short-lived lists and per-table files.

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "core/capacities.hpp"
#include "core/table.hpp"

namespace varko {

class Line;

/// The last lines written to a channel, kept for the error texts.
class LineTap {
 public:
  void add(std::string_view text);
  const std::deque<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  static constexpr std::size_t kKeep = 400;
  std::deque<std::string> lines_;
};

/// An open text file of the run. The decimal point applies to real numbers.
struct Channel {
  std::FILE* fp = nullptr;
  char point = '.';                     ///< ',' on the report and message channels in "COMMA" mode
  int line_number = 0;                  ///< lines read so far (input channels)
  bool at_eof = false;                  ///< a read found the end of the file
  bool line_cut = false;                ///< the last line read was longer than the text it was read into
  int write_errno = 0;                  ///< errno of the first failed write, flush or close; 0 while all went well
  bool write_failure_reported = false;  ///< the run has reported the failed write already
  LineTap* tap = nullptr;               ///< keeps the lines written, when a results recorder watches

  bool open() const { return fp != nullptr; }
  /// A line builder that writes real numbers with this channel's separator.
  Line line() const;
};

/// Opens a file for reading; false when it cannot be opened as a regular file.
bool open_for_reading(Channel& ch, const char* path);
/// Creates or replaces a file for writing; false on failure.
bool open_for_writing(Channel& ch, const char* path, char point);
/// Closes the channel when it is open; false when a write, the final flush or
/// the close itself failed (write_errno then says why).
bool close_channel(Channel& ch);
/// Pushes buffered lines to the file; false when this or an earlier write failed.
bool flush_channel(Channel& ch);
/// True when every write to the channel so far has reached the file.
inline bool write_ok(const Channel& ch) { return ch.write_errno == 0; }

/// Writes one line of text and ends it.
void write_line(Channel& ch, std::string_view text);
/// Writes the line built so far and ends it.
void write_line(Channel& ch, const Line& line);
/// Writes n empty lines.
void write_blank_lines(Channel& ch, int n);
/// Rewinds a written file and discards what it held, so writing starts afresh.
void rewind_output(Channel& ch);

/// Reads the next line as text of up to N characters (longer lines are cut,
/// the rest of the line is skipped). False at the end of the file or on a
/// read error; line_number counts the lines read and line_cut says whether
/// the line was longer than N.
bool read_text_line(Channel& ch, Text<kTextLength>& out);

}  // namespace varko
