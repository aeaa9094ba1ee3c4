/*
 * Generates XML documents that strain a parser: extreme depth or size, broken or unusual
 * encodings, entity expansion, and references to outside resources. Each builder composes the
 * text, writes it with the files it needs into a directory that must already exist, and returns
 * the document's path. Builders that use another schema or stream their output write the files
 * themselves instead of going through document(). Two tables at the end pair the builders with
 * names and descriptions, one for inputs that take a directory and schema, one for those that also
 * take a server's URL.
 */
#include "hostile-inputs.hxx"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hostile {
namespace {

void write_file(const std::string& path, const std::string& text) {
  // Binary mode keeps the bytes as composed, which the UTF-16 documents with their zero bytes and
  // the invalid UTF-8 one depend on.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open also leaves the stream in a failed state, so this one test covers both opening
  // and writing.
  if (!out)
    throw std::runtime_error("cannot write " + path);
}

const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The root start tag that names the schema at location.
std::string root(const std::string& location = "hello.xsd",
                 const std::string& extra = std::string()) {
  // Leaves the element open, so the caller has to append the closing hello tag. extra follows a
  // closing quote directly and must therefore begin with a space. Both arguments go in unescaped.
  return "<hello xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:noNamespaceSchemaLocation=\"" +
         location + "\"" + extra + ">";
}

// Writes the sample schema as hello.xsd and the document as name.xml.
std::string document(const std::string& dir, const std::string& schema,
                     const std::string& name, const std::string& text) {
  // The root tag names its schema by a relative location, so the schema has to sit in the same
  // directory as the document.
  write_file(dir + "/hello.xsd", schema);
  std::string path = dir + "/" + name + ".xml";
  write_file(path, text);
  return path;
}

std::string deep_content(std::size_t depth = nesting_depth) {
  std::string s;
  // Each level costs 7 characters, 3 for the start tag and 4 for the end tag, plus 4 for "deep":
  // the default depth of 9998 gives 69,990 bytes.
  s.reserve(depth * 7 + 4);
  for (std::size_t i = 0; i < depth; ++i)
    s += "<a>";
  s += "deep";
  for (std::size_t i = 0; i < depth; ++i)
    s += "</a>";
  return s;
}

std::string deep_nesting(const std::string& dir, const std::string& schema) {
  // hello and name are levels 1 and 2, so 9998 more reach exactly 10,000. Depth alone stays within
  // the limit, and the test expects the run to fail on this schema.
  return document(dir, schema, "deep-nesting",
                  declaration + root() + "<greeting>Hi</greeting><name>" +
                      deep_content() + "</name></hello>\n");
}

// The same nesting under a schema whose name takes any content, so the
// document is valid and the whole depth is parsed.
std::string deep_nesting_valid(const std::string& dir, const std::string&) {
  // processContents="skip" lets the undeclared a elements through without a look at their content.
  // The schema argument goes unused and is there because the function must match the pointer type
  // of input::write.
  write_file(dir + "/lax.xsd",
             "<?xml version=\"1.0\"?>\n"
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
             " <xs:element name=\"hello\"><xs:complexType>\n"
             "  <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n"
             "   <xs:element name=\"greeting\" type=\"xs:string\"/>\n"
             "   <xs:element name=\"name\"><xs:complexType mixed=\"true\">\n"
             "    <xs:sequence><xs:any processContents=\"skip\"\n"
             "      minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence>\n"
             "   </xs:complexType></xs:element>\n"
             "  </xs:choice>\n"
             " </xs:complexType></xs:element>\n"
             "</xs:schema>\n");
  std::string path = dir + "/deep-nesting-valid.xml";
  // The root has to name lax.xsd here, since no hello.xsd is written for this document.
  write_file(path, declaration + root("lax.xsd") +
                       "<greeting>Hi</greeting><name>" + deep_content() +
                       "</name></hello>\n");
  return path;
}

std::string huge_name(const std::string& dir, const std::string& schema) {
  write_file(dir + "/hello.xsd", schema);
  std::string path = dir + "/huge-name.xml";
  // Streamed in pieces rather than built as one string: pages this process holds when it forks
  // count in the child's peak memory, which the test bounds.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << declaration << root() << "<greeting>Hi</greeting><name>";
  const std::string chunk(std::size_t{1024} * 1024, 'x');
  // Writes whole chunks, so the total is exact only while huge_name_size is a multiple of 1 MiB:
  // 100 MiB takes 100 rounds, while 100.5 MiB would take 101. The test compares the length of the
  // output with the constant.
  for (std::size_t n = 0; n < huge_name_size; n += chunk.size())
    out << chunk;
  out << "</name></hello>\n";
  // Once a write fails, later ones do nothing and the state stays failed, so a single test at the
  // end is enough.
  if (!out)
    throw std::runtime_error("cannot write " + path);
  return path;
}

std::string many_attributes(const std::string& dir, const std::string& schema) {
  std::string attributes;
  // The index keeps the names distinct, a0 to a9999. A repeated attribute name would make the
  // document not well-formed, and it would fail for that instead of reaching the schema's check.
  // Each piece brings the leading space that root() needs.
  for (std::size_t i = 0; i < attribute_count; ++i)
    attributes += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  return document(dir, schema, "many-attributes",
                  declaration + root("hello.xsd", attributes) +
                      "<name>wide</name></hello>\n");
}

// Namespace declarations are not attributes to the schema, so this one is
// valid; the runtime drops every one of them.
std::string many_namespaces(const std::string& dir, const std::string& schema) {
  std::string attributes;
  // Prefix and URI both carry the index, so every declaration binds a new prefix to a new
  // namespace: xmlns:p0="urn:p0", xmlns:p1="urn:p1" and so on.
  for (std::size_t i = 0; i < attribute_count; ++i)
    attributes +=
        " xmlns:p" + std::to_string(i) + "=\"urn:p" + std::to_string(i) + "\"";
  return document(dir, schema, "many-namespaces",
                  declaration + root("hello.xsd", attributes) +
                      "<greeting>Hi</greeting><name>wide</name></hello>\n");
}

std::string invalid_utf8(const std::string& dir, const std::string& schema) {
  // C3 opens a two-byte sequence, but 28 is an opening parenthesis and not a continuation byte,
  // which would lie in 80 to BF. The second name gives the test something to look for: no greeting
  // for "after" may appear once the error is reported.
  return document(dir, schema, "invalid-utf8",
                  declaration + root() +
                      "<greeting>Hi</greeting><name>bad \xC3\x28 byte</name>"
                      "<name>after</name></hello>\n");
}

// ASCII text as UTF-16 with a byte-order mark.
std::string utf16(const std::string& text, bool little_endian) {
  // Neither mark contains a zero byte, so constructing from a C string keeps both of its bytes.
  std::string s(little_endian ? "\xFF\xFE" : "\xFE\xFF");
  for (char c : text) {
    // An ASCII character needs just a zero as its other byte: "<" becomes 3C 00 in little-endian
    // order and 00 3C in big-endian. Text outside ASCII would come out wrong, because each of its
    // bytes would be widened separately.
    if (little_endian) {
      s += c;
      s += '\0';
    } else {
      s += '\0';
      s += c;
    }
  }
  return s;
}

std::string utf16_text() {
  // The shared declaration says UTF-8 and would contradict the bytes, so this text brings its own.
  // Plain "UTF-16" names no byte order, which lets both variants share the text and leaves the
  // order to the mark.
  return "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + root() +
         "<greeting>Hi</greeting><name>world</name></hello>\n";
}

std::string utf16le(const std::string& dir, const std::string& schema) {
  return document(dir, schema, "utf16le", utf16(utf16_text(), true));
}

std::string utf16be(const std::string& dir, const std::string& schema) {
  return document(dir, schema, "utf16be", utf16(utf16_text(), false));
}

std::string missing_entity(const std::string& dir, const std::string& schema) {
  // The reference inside name makes the parser want the entity; the declaration by itself asks for
  // nothing. With external entities off, the expected report says that it was not loaded, not that
  // the file is absent.
  return document(dir, schema, "missing-entity",
                  std::string(declaration) +
                      "<!DOCTYPE hello [\n"
                      "<!ENTITY e SYSTEM \"does-not-exist.ent\">\n"
                      "]>\n" +
                      root() +
                      "<greeting>Hi</greeting><name>&e;</name></hello>\n");
}

// Ten levels of ten references each: 10^10 expansions if nothing stops it.
std::string entity_bomb(const std::string& dir, const std::string& schema) {
  // References to general entities stay unexpanded in an entity's value, so declaring the levels
  // is cheap and the cost arises where l10 is used. Fully expanded, l1 is 30 characters, l2 is 300
  // and l10 is 3 * 10^10.
  std::string subset = "<!ENTITY l0 \"lol\">\n";
  for (int level = 1; level <= 10; ++level) {
    subset += "<!ENTITY l" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i)
      subset += "&l" + std::to_string(level - 1) + ";";
    subset += "\">\n";
  }
  return document(dir, schema, "entity-bomb",
                  std::string(declaration) + "<!DOCTYPE hello [\n" + subset +
                      "]>\n" + root() +
                      "<greeting>Hi</greeting><name>&l10;</name></hello>\n");
}

// A million levels: the XML library alone would need hours for them.
std::string deeper_than_limit(const std::string& dir,
                              const std::string& schema) {
  // The content alone is about 7 MB, and with hello and name the depth would be 1,000,002. The
  // expected report comes from the limit of 10,000 levels.
  return document(dir, schema, "deeper-than-limit",
                  declaration + root() + "<greeting>Hi</greeting><name>" +
                      deep_content(excessive_depth) + "</name></hello>\n");
}

// The entity definitions of a bomb: l0 is "lol", each further level ten
// references to the one below.
std::string lol_levels(const std::string& prefix, int levels) {
  // A parameter entity is declared with a separate percent sign, as in <!ENTITY % l1 "...">, but
  // referenced without the space, as in %l0;. That is why the two strings differ. Any prefix other
  // than "%" yields general entities.
  std::string percent = prefix == "%" ? "% " : "";
  std::string ref = prefix == "%" ? "%" : "&";
  std::string s = "<!ENTITY " + percent + "l0 \"lol\">\n";
  // Each level refers to the one declared just before it, so the order has to run upwards from l0.
  // With levels at 0 the result is the l0 declaration alone.
  for (int level = 1; level <= levels; ++level) {
    s += "<!ENTITY " + percent + "l" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i)
      s += ref + "l" + std::to_string(level - 1) + ";";
    s += "\">\n";
  }
  return s;
}

// The bomb in an attribute default, which the XML library expands while it
// reads the declaration.
std::string bomb_in_attribute_default(const std::string& dir,
                                      const std::string& schema) {
  // The body holds no reference, so the attribute default is the single place where l10 is used.
  return document(dir, schema, "bomb-in-attribute-default",
                  std::string(declaration) + "<!DOCTYPE hello [\n" +
                      lol_levels("&", 10) +
                      "<!ATTLIST name a CDATA \"&l10;\">\n]>\n" + root() +
                      "<greeting>Hi</greeting><name>x</name></hello>\n");
}

// A parameter entity bomb in an external DTD, loaded because the run sets
// the flag for external entities: every level's value is built in full.
std::string parameter_bomb_in_external_dtd(const std::string& dir,
                                           const std::string& schema) {
  // XML allows parameter references inside a declaration just in the external subset, so these
  // levels need a file of their own. Unlike general ones, they are replaced as soon as the value
  // is read.
  write_file(dir + "/bomb.dtd", lol_levels("%", 10));
  return document(dir, schema, "parameter-bomb-in-external-dtd",
                  std::string(declaration) +
                      "<!DOCTYPE hello SYSTEM \"bomb.dtd\">\n" + root() +
                      "<greeting>Hi</greeting><name>x</name></hello>\n");
}

// The bomb in the internal subset of the schema the document names, used
// in the schema's documentation.
std::string bomb_in_schema(const std::string& dir, const std::string& schema) {
  // Drops the sample's XML declaration, because the new file starts with its own and the DOCTYPE
  // must stand between it and the root element. The schema text therefore has to contain "?>".
  std::string body = schema.substr(schema.find("?>") + 2);
  const std::string element = "<xs:element name=\"hello\">";
  // Puts the annotation in front of the hello element, as a child of the schema. The tag must
  // occur in the sample in exactly this spelling; if it does not, find returns npos and replace
  // throws std::out_of_range.
  body.replace(body.find(element), element.size(),
               "<xs:annotation><xs:documentation>&l10;</xs:documentation>"
               "</xs:annotation>" +
                   element);
  // The schema carries the DOCTYPE, and the document written below stays plain, so an expansion
  // error can come only from loading the schema.
  write_file(dir + "/bomb.xsd", std::string(declaration) +
                                    "<!DOCTYPE xs:schema [\n" +
                                    lol_levels("&", 10) + "]>" + body);
  std::string path = dir + "/bomb-in-schema.xml";
  write_file(path, declaration + root("bomb.xsd") +
                       "<greeting>Hi</greeting><name>x</name></hello>\n");
  return path;
}

// One entity of 50 KB referenced 50,000 times: within the count of
// expansions, but 2.5 GB of text from a document of 200 KB.
std::string big_entity_subset() {
  return "<!DOCTYPE hello [\n<!ENTITY b \"" + std::string(50000, 'x') +
         "\">\n]>\n";
}

std::string references(std::size_t n) {
  std::string s;
  // Three bytes per reference: 50,000 of them take 150,000 bytes, which with the 50,000 of the
  // entity make the 200 KB document.
  s.reserve(n * 3);
  for (std::size_t i = 0; i < n; ++i)
    s += "&b;";
  return s;
}

std::string big_entity_in_name(const std::string& dir,
                               const std::string& schema) {
  // 50,000 references stay under the limit of 100,000 expansions, so the expected report is about
  // the text growing to more than 100 times its source. Two rows of inputs() use this builder, one
  // of them run without validation.
  return document(dir, schema, "big-entity-in-name",
                  declaration + big_entity_subset() + root() +
                      "<greeting>Hi</greeting><name>" + references(50000) +
                      "</name></hello>\n");
}

std::string big_entity_in_attribute(const std::string& dir,
                                    const std::string& schema) {
  // References in an attribute value are replaced while the start tag is read, so the growth
  // happens before any content of the root is seen.
  return document(dir, schema, "big-entity-in-attribute",
                  declaration + big_entity_subset() +
                      root("hello.xsd", " a=\"" + references(50000) + "\"") +
                      "<greeting>Hi</greeting><name>x</name></hello>\n");
}

// Modest use: the same entity ten times in a name and in an attribute that
// the runtime ignores, 1 MB of text from a document of 50 KB.
std::string modest_entities(const std::string& dir, const std::string&) {
  // Unlike the large variants this one has to succeed, so the schema declares the attribute a as
  // well as both elements.
  write_file(dir + "/lax.xsd",
             "<?xml version=\"1.0\"?>\n"
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
             " <xs:element name=\"hello\"><xs:complexType>\n"
             "  <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n"
             "   <xs:element name=\"greeting\" type=\"xs:string\"/>\n"
             "   <xs:element name=\"name\" type=\"xs:string\"/>\n"
             "  </xs:choice>\n"
             "  <xs:attribute name=\"a\" type=\"xs:string\"/>\n"
             " </xs:complexType></xs:element>\n"
             "</xs:schema>\n");
  std::string path = dir + "/modest-entities.xml";
  // Ten references give 500,000 characters in each place, together about 20 times the size of the
  // document and well below the factor of 100. The test expects the greeting to carry all 500,000.
  write_file(path, declaration + big_entity_subset() +
                       root("lax.xsd", " a=\"" + references(10) + "\"") +
                       "<greeting>Hi</greeting><name>" + references(10) +
                       "</name></hello>\n");
  return path;
}

// Nothing listens on the discard port of the loopback address.
std::string unreachable_schema(const std::string& dir,
                               const std::string& schema) {
  // document() still writes hello.xsd beside the file, but the root names the URL, and the
  // expected report quotes that URL.
  return document(dir, schema, "unreachable-schema",
                  declaration + root("http://127.0.0.1:9/hello.xsd") +
                      "<greeting>Hi</greeting><name>net</name></hello>\n");
}

// The secret beside the document, and a DTD that, once read, puts the
// secret's text into a diagnostic: the name of a file it cannot open.
void write_secret_and_leak(const std::string& dir) {
  write_file(dir + "/secret.txt", secret_text);
  // The order matters. While the value of wrap is read, %secret; is replaced by the file's text
  // and &#x25; by a percent sign, so wrap ends up holding a declaration of leak whose path
  // contains that text. %wrap; then makes the declaration, and %leak; tries to open the path,
  // which does not exist.
  write_file(dir + "/leak.dtd", "<!ENTITY % secret SYSTEM \"secret.txt\">\n"
                                "<!ENTITY % wrap \"<!ENTITY &#x25; leak SYSTEM "
                                "'file:///nonexistent/%secret;'>\">\n"
                                "%wrap;\n"
                                "%leak;\n");
}

std::string external_entity_file(const std::string& dir,
                                 const std::string& schema) {
  write_secret_and_leak(dir);
  std::string secret =
      std::filesystem::absolute(dir + "/secret.txt").lexically_normal();
  // Here the entity is the file itself, so once entities are allowed its text becomes the name and
  // shows up in the greeting. leak.dtd is written too but not named.
  return document(dir, schema, "external-entity-file",
                  std::string(declaration) +
                      "<!DOCTYPE hello [\n"
                      "<!ENTITY e SYSTEM \"file://" +
                      secret + "\">\n]>\n" + root() +
                      "<greeting>Hi</greeting><name>&e;</name></hello>\n");
}

std::string external_dtd_file(const std::string& dir,
                              const std::string& schema) {
  write_secret_and_leak(dir);
  // Nothing in the body refers to an entity: reading the DTD is enough to trigger the chain in
  // leak.dtd. With entities allowed, the test expects a failure whose message contains the file's
  // text.
  return document(dir, schema, "external-dtd-file",
                  std::string(declaration) +
                      "<!DOCTYPE hello SYSTEM \"leak.dtd\">\n" + root() +
                      "<greeting>Hi</greeting><name>dtd</name></hello>\n");
}

std::string external_parameter_entity_file(const std::string& dir,
                                           const std::string& schema) {
  write_secret_and_leak(dir);
  // Reaches the same leak.dtd through a parameter entity instead of the DOCTYPE's own system
  // identifier. A reference such as %p; is permitted in the internal subset when it stands between
  // declarations, as it does here.
  return document(dir, schema, "external-parameter-entity-file",
                  std::string(declaration) +
                      "<!DOCTYPE hello [\n"
                      "<!ENTITY % p SYSTEM \"leak.dtd\">\n%p;\n]>\n" +
                      root() +
                      "<greeting>Hi</greeting><name>pe</name></hello>\n");
}

std::string dtd_at_host(const std::string& dir, const std::string& schema,
                        const std::string& url) {
  // url must end in a slash, since the file name is appended directly. The root still names the
  // local hello.xsd, so a connection the server counts can come only from the DTD.
  return document(dir, schema, "dtd-at-host",
                  std::string(declaration) + "<!DOCTYPE hello SYSTEM \"" + url +
                      "hello.dtd\">\n" + root() +
                      "<greeting>Hi</greeting><name>dtd</name></hello>\n");
}

std::string entity_at_host(const std::string& dir, const std::string& schema,
                           const std::string& url) {
  // The server's answer becomes the text of name: if entities are allowed, "served" ends up in the
  // greeting.
  return document(dir, schema, "entity-at-host",
                  std::string(declaration) +
                      "<!DOCTYPE hello [\n<!ENTITY e SYSTEM \"" + url +
                      "name.ent\">\n]>\n" + root() +
                      "<greeting>Hi</greeting><name>&e;</name></hello>\n");
}

std::string parameter_entity_at_host(const std::string& dir,
                                     const std::string& schema,
                                     const std::string& url) {
  // The reference to p directly after its declaration is what asks for the file; the body uses no
  // entity.
  return document(dir, schema, "parameter-entity-at-host",
                  std::string(declaration) +
                      "<!DOCTYPE hello [\n<!ENTITY % p SYSTEM \"" + url +
                      "p.ent\">\n%p;\n]>\n" + root() +
                      "<greeting>Hi</greeting><name>pe</name></hello>\n");
}

std::string schema_at_host(const std::string& dir, const std::string& schema,
                           const std::string& url) {
  // The sole builder in this group that points the schema location at the server, and the one
  // whose fetch is expected without any flag.
  return document(dir, schema, "schema-at-host",
                  declaration + root(url + "hello.xsd") +
                      "<greeting>Hi</greeting><name>net</name></hello>\n");
}

} // namespace

const std::vector<input>& inputs() {
  // Built on the first call and kept until the program ends, so callers may hold references to the
  // rows. Each name must be unique, have a row in the test's expectations, and consist of letters,
  // digits and underscores, because GoogleTest uses it as the parameter's name.
  static const std::vector<input> all = {
      {"deep_nesting", "10^4 elements nested inside a name, sample schema",
       deep_nesting},
      {"deep_nesting_valid",
       "10^4 elements nested inside a name, schema that allows them",
       deep_nesting_valid},
      {"huge_name", "one name of 100 MiB", huge_name},
      {"many_attributes", "10^4 attributes on the root element",
       many_attributes},
      {"many_namespaces", "10^4 namespace declarations on the root element",
       many_namespaces},
      {"invalid_utf8", "an invalid UTF-8 sequence in a name", invalid_utf8},
      {"utf16le", "UTF-16 little-endian with a byte-order mark", utf16le},
      {"utf16be", "UTF-16 big-endian with a byte-order mark", utf16be},
      {"missing_entity", "an external entity whose file does not exist",
       missing_entity},
      {"entity_bomb", "entity expansion bomb, 10^10 expansions", entity_bomb},
      {"deeper_than_limit", "10^6 elements nested inside a name",
       deeper_than_limit},
      {"bomb_in_attribute_default",
       "entity expansion bomb in an attribute default",
       bomb_in_attribute_default},
      {"parameter_bomb_in_external_dtd",
       "parameter entity bomb in an external DTD, external entities allowed",
       parameter_bomb_in_external_dtd},
      {"bomb_in_schema",
       "entity expansion bomb in the internal subset of the schema",
       bomb_in_schema},
      {"big_entity_in_name", "a 50 KB entity 50,000 times in a name",
       big_entity_in_name},
      {"big_entity_in_name_not_validating",
       "a 50 KB entity 50,000 times in a name, without validation",
       big_entity_in_name},
      {"big_entity_in_attribute", "a 50 KB entity 50,000 times in an attribute",
       big_entity_in_attribute},
      {"modest_entities", "a 50 KB entity ten times in a name and an attribute",
       modest_entities},
      {"unreachable_schema", "schema named at http://127.0.0.1:9/",
       unreachable_schema},
      {"external_entity_file",
       "an external entity on a local file (file: URL) used in a name",
       external_entity_file},
      {"external_dtd_file",
       "an external DTD that reads a local file into a diagnostic",
       external_dtd_file},
      {"external_parameter_entity_file",
       "an external parameter entity that reads a local file into a "
       "diagnostic",
       external_parameter_entity_file},
  };
  return all;
}

const std::vector<network_input>& network_inputs() {
  // The third field is what the server answers with; null selects the sample schema. Several test
  // cases can share one row, as the slow and oversized servers do with schema_at_host, so renaming
  // a row means changing each case that looks it up.
  static const std::vector<network_input> all = {
      {"dtd_at_host", "an external DTD at the server",
       "<!ENTITY x \"served\">\n", dtd_at_host},
      {"entity_at_host", "an external entity at the server used in a name",
       "served", entity_at_host},
      {"parameter_entity_at_host", "an external parameter entity at the server",
       "<!ENTITY x \"served\">\n", parameter_entity_at_host},
      {"schema_at_host", "the schema named at the server", nullptr,
       schema_at_host},
  };
  return all;
}

} // namespace hostile
