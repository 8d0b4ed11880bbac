#include "output/channels.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "output/fortran_format.hpp"

namespace varko {

void LineTap::add(std::string_view text) {
  if (lines_.size() >= kKeep) lines_.pop_front();
  lines_.emplace_back(text);
}

Line Channel::line() const { return Line(point); }

bool open_for_reading(Channel& ch, const char* path) {
  close_channel(ch);
  struct stat st {};
  // A directory or a device is not an input file, even though fopen may accept it.
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  ch.fp = std::fopen(path, "rb");
  ch.line_number = 0;
  ch.at_eof = false;
  ch.line_cut = false;
  ch.write_errno = 0;
  ch.write_failure_reported = false;
  ch.point = '.';
  return ch.fp != nullptr;
}

bool open_for_writing(Channel& ch, const char* path, char point) {
  close_channel(ch);
  struct stat st {};
  if (::stat(path, &st) == 0 && S_ISDIR(st.st_mode)) return false;
  ch.fp = std::fopen(path, "wb");
  ch.point = point;
  ch.line_number = 0;
  ch.at_eof = false;
  ch.line_cut = false;
  ch.write_errno = 0;
  ch.write_failure_reported = false;
  return ch.fp != nullptr;
}

namespace {
// Keeps the first failure: a full disk is reported with its own cause, not
// with whatever a later write says.
void note_write_failure(Channel& ch) {
  if (ch.write_errno == 0) ch.write_errno = errno != 0 ? errno : EIO;
}
}  // namespace

bool flush_channel(Channel& ch) {
  if (ch.fp == nullptr) return write_ok(ch);
  errno = 0;
  if (std::fflush(ch.fp) != 0 || std::ferror(ch.fp)) note_write_failure(ch);
  return write_ok(ch);
}

bool close_channel(Channel& ch) {
  if (ch.fp != nullptr && ch.fp != stdout && ch.fp != stderr) {
    flush_channel(ch);
    errno = 0;
    if (std::fclose(ch.fp) != 0) note_write_failure(ch);
  }
  ch.fp = nullptr;
  return write_ok(ch);
}

void write_line(Channel& ch, std::string_view text) {
  if (ch.fp == nullptr) return;
  errno = 0;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), ch.fp) != text.size()) note_write_failure(ch);
  if (std::fputc('\n', ch.fp) == EOF) note_write_failure(ch);
  if (ch.tap != nullptr) ch.tap->add(text);
}

void write_line(Channel& ch, const Line& line) { write_line(ch, std::string_view(line.str())); }

void write_blank_lines(Channel& ch, int n) {
  for (int k = 0; k < n; ++k) write_line(ch, std::string_view());
}

void rewind_output(Channel& ch) {
  if (ch.fp == nullptr || ch.fp == stdout || ch.fp == stderr) return;
  // A write that failed before the rewind stays failed: rewind clears the
  // stream's error indicator, the channel's record of it is kept.
  flush_channel(ch);
  std::rewind(ch.fp);
  // A Fortran rewind followed by a write makes that record the last one; the
  // same is had here by cutting the file, so nothing stale trails the report.
  if (::ftruncate(fileno(ch.fp), 0) != 0) return;
}

bool read_text_line(Channel& ch, Text<kTextLength>& out) {
  out.clear();
  ch.line_cut = false;
  if (ch.fp == nullptr || ch.at_eof) return false;
  char buf[kTextLength + 1];
  std::size_t n = 0;
  std::size_t dropped = 0;  // characters past the first N, blanks not counted
  int last_dropped = 0;
  int c;
  bool any = false;
  while ((c = std::fgetc(ch.fp)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (n < kTextLength) {
      buf[n++] = static_cast<char>(c);
    } else {
      if (c != ' ') ++dropped;
      last_dropped = c;
    }
  }
  if (!any) {
    ch.at_eof = true;
    return false;
  }
  // A line ended by CR LF (written on another system) reads as the same text.
  if (dropped == 0 && n > 0 && buf[n - 1] == '\r' && c == '\n') --n;
  if (dropped > 0 && last_dropped == '\r' && c == '\n') --dropped;
  // Blank padding past the limit loses nothing; any other character does.
  ch.line_cut = dropped > 0;
  std::string_view text(buf, n);
  // The UTF-8 byte-order mark that some editors write at the start of a file
  // is no part of its first line.
  if (ch.line_number == 0 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  ++ch.line_number;
  out.assign(text);
  return true;
}

}  // namespace varko
