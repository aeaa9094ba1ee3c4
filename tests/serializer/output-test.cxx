// The outputs: a stream, a string or vector appended to, a callback; the
// fixed buffer and when it reaches the output; a failing output.

#include <cstddef>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cxx/serializer/writer.hxx>

namespace {

using zemro::cxx::serializer::writer;
using zemro::cxx::serializer::writer_options;
using zemro::cxx::serializer::writing_error;
using reason = writing_error::reason;

// Declaration and line feed come from the default options; tests that compare bare markup switch
// the declaration off.
const char* const hello = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<hello><name>sun</name></hello>";

// Finishes with end(), so the whole document has reached the output when this returns, even while
// the writer still exists.
void write_hello(writer& w) {
  w.start_element("hello");
  w.start_element("name");
  w.text("sun");
  w.end_element();
  w.end_element();
  w.end();
}

TEST(SerializerOutput, EachKindReceivesTheDocument) {
  std::ostringstream os;
  {
    writer w(os);
    write_hello(w);
  }
  EXPECT_EQ(os.str(), hello);

  // The content already there must survive, which shows that the writer appends instead of
  // replacing.
  std::string s = "kept|";
  {
    writer w(s);
    write_hello(w);
  }
  EXPECT_EQ(s, std::string("kept|") + hello);

  std::vector<char> v{'k', '|'};
  {
    writer w(v);
    write_hello(w);
  }
  EXPECT_EQ(std::string(v.begin(), v.end()), std::string("k|") + hello);

  std::string c;
  {
    // This callback returns nothing, while others here return bool: the writer takes both forms.
    writer w([&c](const char* p, std::size_t n) { c.append(p, n); });
    write_hello(w);
  }
  EXPECT_EQ(c, hello);
}

// Bytes reach the output when the buffer is full, on flush() and on end(),
// in pieces no longer than the buffer, except a single text longer than
// it, which goes straight through.
TEST(SerializerOutput, OneFixedBufferFlushedWhenFullOnRequestAndAtTheEnd) {
  std::vector<std::size_t> pieces;
  std::string all;
  writer_options o;
  o.xml_declaration = false;
  o.buffer_size = 64;
  writer w(
      [&](const char* p, std::size_t n) {
        pieces.push_back(n);
        all.append(p, n);
        return true;
      },
      o);
  w.start_element("a");
  // The two bytes "<a" fit in the 64-byte buffer, so nothing has been handed over yet.
  EXPECT_TRUE(pieces.empty());
  w.flush();
  // The start tag is still without its ">" after a flush, since attributes could follow; the next
  // start_element closes it.
  EXPECT_EQ(all, "<a");
  // Each round writes 17 bytes, 340 in all, so the buffer fills several times.
  for (int i = 0; i < 20; ++i) {
    w.start_element("b");
    w.text("0123456789");
    w.end_element();
  }
  // Checked before the long text is written, because that piece is meant to exceed 64 bytes.
  for (std::size_t n : pieces)
    EXPECT_LE(n, 64U);
  w.text(std::string(200, 'x'));
  w.end_element();
  w.end();
  EXPECT_EQ(pieces.back(), 4U); // "</a>"
  // The long text arrives as one piece of its own, and what was buffered before it must go out
  // first to keep the order.
  EXPECT_EQ(pieces[pieces.size() - 2], 200U);
  std::string expected = "<a>";
  for (int i = 0; i < 20; ++i)
    expected += "<b>0123456789</b>";
  EXPECT_EQ(all, expected + std::string(200, 'x') + "</a>");
}

TEST(SerializerOutput, DestructorHandsOverWhatWasWritten) {
  std::string out;
  {
    writer w(out);
    w.start_element("a");
  }
  // Without end(), the destructor passes on the buffered bytes but completes nothing: the start
  // tag stays open. The string is read only after the inner scope has destroyed the writer.
  EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a");
}

// Accepts limit bytes, then fails as a full device does.
class limited_buf : public std::streambuf {
public:
  explicit limited_buf(std::size_t limit) : limit_(limit) {}
  std::string taken;

protected:
  // No put area is ever set, so single characters come here, and returning eof tells the stream
  // that the character was refused.
  int_type overflow(int_type c) override {
    if (c == traits_type::eof() || taken.size() >= limit_)
      return traits_type::eof();
    taken += static_cast<char>(c);
    return c;
  }

  // Takes what still fits and returns that count; a count below n makes the stream's write() set
  // badbit.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::streamsize k = 0;
    for (; k < n && taken.size() < limit_; ++k)
      taken += s[k];
    return k;
  }

private:
  std::size_t limit_;
};

// Runs writes until the output fails, then checks the error and that the
// writer is failed and writes nothing more.
template <typename Taken>
void expect_output_failure(writer& w, const Taken& taken,
                           const std::string& message) {
  // A thousand elements of 16 bytes each far exceed the limits and buffers used by the callers, so
  // the failure must come inside the loop at the latest.
  try {
    w.start_element("r");
    for (int i = 0; i < 1000; ++i) {
      w.start_element("e");
      w.text("some text");
      w.end_element();
    }
    w.end_element();
    w.end();
    ADD_FAILURE() << "the output never failed";
    return;
  } catch (const writing_error& e) {
    EXPECT_EQ(e.why(), reason::output_failed);
    EXPECT_EQ(e.message(), "output failed: " + message);
    // Searching backwards from position 0 can match only there, so this tests that the path begins
    // with "/r", whichever element was open at the failure.
    EXPECT_EQ(e.path().rfind("/r", 0), 0U) << e.path();
  }
  EXPECT_TRUE(w.failed());
  // taken is a callable, so the count can be read again after the two refused calls and compared.
  std::size_t size = taken();
  EXPECT_THROW(w.end_element(), writing_error);
  EXPECT_THROW(w.flush(), writing_error);
  EXPECT_EQ(taken(), size);
}

TEST(SerializerOutput, FailingStream) {
  // A piece holds at most 64 bytes, so the first is accepted whole and the failure comes after
  // output has begun.
  limited_buf b(100);
  std::ostream os(&b);
  writer_options o;
  o.buffer_size = 64;
  writer w(os, o);
  expect_output_failure(
      w, [&b] { return b.taken.size(); }, "the output refused the write");
  EXPECT_TRUE(os.bad());
}

TEST(SerializerOutput, StreamAlreadyFailed) {
  std::ostringstream os;
  // The document is smaller than the default buffer, so the stream's bad state shows only when
  // end() hands the bytes over; the earlier calls stand outside the try block.
  os.setstate(std::ios::badbit);
  writer w(os);
  w.start_element("a");
  w.end_element();
  try {
    w.end();
    ADD_FAILURE() << "no error";
  } catch (const writing_error& e) {
    EXPECT_EQ(e.why(), reason::output_failed);
  }
}

TEST(SerializerOutput, CallbackReportingFailure) {
  std::size_t taken = 0;
  writer_options o;
  o.buffer_size = 64;
  writer w(
      [&taken](const char*, std::size_t n) {
        // The total is tested before the piece is added, so it can pass 200 but not 264; a refused
        // piece is not counted, which keeps the total steady for the later check.
        if (taken > 200)
          return false;
        taken += n;
        return true;
      },
      o);
  expect_output_failure(
      w, [&taken] { return taken; }, "the output refused the write");
}

TEST(SerializerOutput, CallbackThrowing) {
  std::size_t taken = 0;
  writer_options o;
  o.buffer_size = 64;
  writer w(
      [&taken](const char*, std::size_t n) {
        // The exception's text must reappear in the writing_error, as "output failed: disk full",
        // where a plain refusal gives the writer's own wording.
        if (taken > 200)
          throw std::runtime_error("disk full");
        taken += n;
      },
      o);
  expect_output_failure(
      w, [&taken] { return taken; }, "disk full");
}

} // namespace
