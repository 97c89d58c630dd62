/*
 * Parses XML in one pass of a byte cursor and fills a Tree with flat arrays of nodes, attributes
 * and namespace bindings. Nodes are appended in document order, so an element comes before its
 * content, and its end tag later fills in its end and subtree size. Names stay views into the
 * source; text is copied only where something interrupts its plain run. Open elements form a stack
 * of node indexes, and the bindings in scope a chain that starts at `scope_`. The first fault
 * stops the reading, and its message gets the line and column of the cursor.
 */
#include "xml/document.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "support/ascii.h"
#include "support/limits.h"
#include "xml/characters.h"
#include "xml/tree.h"

namespace korvelin::xml {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view xmlns_uri = "http://www.w3.org/2000/xmlns/";
constexpr std::size_t usual_bytes_per_node = 32;
constexpr std::size_t most_reserved_nodes = 1 << 16;
// Enough for the namespaces that a part's root declares and for the depth of a slide's text, so that neither grows
// from empty in every document.
constexpr std::size_t usual_bindings = 16;
constexpr std::size_t usual_depth = 32;

struct QualifiedName {
  std::string_view prefix;
  std::string_view local;
};

// Each step reads at the cursor, and gives false after `refuse` has noted why the text is not XML.
class Reader {
 public:
  explicit Reader(Tree& tree)
      : tree_(tree), begin_(tree.source.data()), at_(begin_), end_(begin_ + tree.source.size()) {}

  // document ::= BOM? XMLDecl? Misc* element Misc*
  bool read_document() {
    // Offsets are kept in 32 bits, so this check has to come before the first one is taken.
    if (tree_.source.size() > std::numeric_limits<std::uint32_t>::max()) return refuse("the text is too long");
    // With the whole text checked here, the later steps need not judge raw characters again;
    // references are checked when they are decoded.
    if (const auto forbidden = find_forbidden_character(tree_.source)) {
      at_ += *forbidden;
      return refuse("a character that XML does not allow");
    }
    // A source of 3200 bytes gets room for 101 nodes and 100 attributes; a huge one starts with
    // room for 65537 nodes and grows from there.
    const std::size_t expected_nodes = std::min(tree_.source.size() / usual_bytes_per_node, most_reserved_nodes);
    tree_.nodes.reserve(expected_nodes + 1);
    tree_.attributes.reserve(expected_nodes);
    tree_.bindings.reserve(usual_bindings);
    open_.reserve(usual_depth);
    // Record 0 binds `xml` and is its own outer record, so each chain of scopes ends there, and
    // `scope_` 0 means that nothing has been declared.
    tree_.bindings.push_back({{usual_prefix(Ns::xml), uri_of(Ns::xml)}, 0, 0, Ns::xml});
    take(byte_order_mark);
    if (!read_declaration() || !skip_misc()) return false;
    if (rest().starts_with("<!DOCTYPE")) return refuse("a document type declaration is not allowed");
    if (peek() != '<') return refuse("the root element is missing");
    if (!read_start_tag()) return false;
    while (!open_.empty()) {
      if (!read_content()) return false;
    }
    return skip_misc() && (at_ == end_ || refuse("something follows the root element"));
  }

  std::string fault() const {
    const std::string_view read(begin_, at_);
    // Columns count bytes from 1. Without a line break rfind gives npos, and the unsigned
    // difference wraps to size + 1: after "ab" the column is 3.
    const std::size_t column = read.size() - read.rfind('\n');
    return std::string(fault_) + " at " + std::to_string(std::ranges::count(read, '\n') + 1) + ":" +
           std::to_string(column);
  }

 private:
  bool refuse(const char* fault) {
    fault_ = fault;
    return false;
  }

  // The NUL that stands for the end belongs to no character class.
  char peek(std::ptrdiff_t ahead = 0) const { return end_ - at_ > ahead ? at_[ahead] : '\0'; }
  std::string_view rest() const { return {at_, end_}; }
  std::uint32_t offset() const { return static_cast<std::uint32_t>(at_ - begin_); }

  bool take(char wanted) {
    if (peek() != wanted) return false;
    ++at_;
    return true;
  }

  bool take(std::string_view wanted) {
    if (!rest().starts_with(wanted)) return false;
    at_ += wanted.size();
    return true;
  }

  bool skip(CharacterClass wanted) {
    const char* const from = at_;
    const char* at = at_;
    while (at != end_ && is_of_class(*at, wanted)) ++at;
    at_ = at;
    return at != from;
  }

  // Text and values are mostly runs of plain ASCII, passed eight bytes at a time.
  void skip_plain(CharacterClass wanted) {
    constexpr std::ptrdiff_t word = 8;
    while (end_ - at_ >= word && is_plain_ascii_word(at_, wanted)) at_ += word;
    skip(wanted);
  }

  // The text up to the terminator, which is passed too.
  std::optional<std::string_view> take_until(std::string_view terminator) {
    const auto length = rest().find(terminator);
    if (length == std::string_view::npos) return std::nullopt;
    return std::string_view(std::exchange(at_, at_ + length + terminator.size()), length);
  }

  std::string_view take_name() {
    const char* const from = at_;
    if (is_of_class(peek(), name_start)) skip(name_part);
    // A wide character may come first or in the middle, so the name is measured again from its
    // start, where the stricter rule for the first character applies.
    if (static_cast<unsigned char>(peek()) >= 0x80) at_ = from + name_length({from, end_});
    return {from, at_};
  }

  // QName ::= (NCName ':')? NCName
  // Field by field, since a whole name assigned is a call to the sanitizers' memcpy in the fuzzers.
  bool read_name(QualifiedName& name) {
    name.prefix = {};
    name.local = take_name();
    if (!name.local.empty() && take(':')) {
      name.prefix = name.local;
      name.local = take_name();
    }
    return !name.local.empty() || refuse("a name is expected");
  }

  // Eq ::= S? '=' S?
  bool take_equals() {
    skip(white_space);
    const bool found = take('=');
    skip(white_space);
    return found;
  }

  // The value of the declaration's next field, when it is the one named.
  std::optional<std::string_view> take_field(std::string_view name) {
    const char* const from = at_;
    if (skip(white_space) && take(name) && take_equals() && (take('"') || take('\''))) {
      // The terminator is the quote just taken, so the other kind may stand in the value.
      if (const auto value = take_until({at_ - 1, 1})) return value;
    }
    // Going back lets an absent optional field leave its white space to the next one.
    at_ = from;
    return std::nullopt;
  }

  // XMLDecl ::= '<?xml' VersionInfo EncodingDecl? SDDecl? S? '?>'
  bool read_declaration() {
    constexpr std::string_view opening = "<?xml";
    // The white space after the name tells a declaration from an instruction named xml-stylesheet,
    // which is left to skip_misc.
    if (!is_of_class(peek(opening.size()), white_space) || !take(opening)) return true;
    const auto is_word = [](std::string_view text) {
      return std::ranges::all_of(text, [](char byte) { return is_of_class(byte, name_part); });
    };
    const auto version = take_field("version");
    const auto encoding = take_field("encoding").value_or("UTF-8");
    const auto standalone = take_field("standalone").value_or("no");
    skip(white_space);
    const bool well_formed = version && is_word(*version) && !encoding.empty() && is_ascii_letter(encoding[0]) &&
                             is_word(encoding) && (standalone == "yes" || standalone == "no") && take("?>");
    return well_formed || refuse("a malformed XML declaration");
  }

  // Comment ::= '<!--' ((Char - '-') | ('-' (Char - '-')))* '-->'
  bool finish_comment() { return (take_until("--") && take('>')) || refuse("a malformed comment"); }

  // PI ::= '<?' PITarget (S Char*)? '?>'
  bool finish_instruction() {
    const auto target = take_name();
    const bool reserved = equal_ignoring_ascii_case(target, "xml");
    return (!target.empty() && !reserved && (take("?>") || (skip(white_space) && take_until("?>")))) ||
           refuse("a malformed processing instruction");
  }

  // Misc ::= Comment | PI | S
  bool skip_misc() {
    while (true) {
      skip(white_space);
      if (take("<!--")) {
        if (!finish_comment()) return false;
      } else if (take("<?")) {
        if (!finish_instruction()) return false;
      } else {
        return true;
      }
    }
  }

  // Comments, instructions and CDATA sections do not count as tags, so inside an element they are
  // read as part of the text around them.
  bool at_tag() const { return peek() == '<' && peek(1) != '!' && peek(1) != '?'; }

  bool read_content() {
    if (!at_tag()) return read_text();
    return peek(1) == '/' ? read_end_tag() : read_start_tag();
  }

  bool read_reference(std::string& out) {
    const std::size_t length = append_reference(out, rest());
    at_ += length;
    return length > 0 || refuse("an unknown reference");
  }

  // CDSect ::= '<![CDATA[' Char* ']]>'
  bool finish_cdata(std::string& out) {
    const auto data = take_until("]]>");
    if (!data) return refuse("a CDATA section is not closed");
    for (std::size_t i = 0; i < data->size(); ++i) {
      // A CR before LF is dropped and a lone CR becomes LF, so either line ending leaves one LF.
      if (!data->substr(i).starts_with("\r\n")) out += (*data)[i] == '\r' ? '\n' : (*data)[i];
    }
    return true;
  }

  // Whatever in character data does not stand for itself.
  bool read_special_text(std::string& out) {
    // Has to come first: at_tag is false at the end too, and the last step below reads a byte.
    if (at_ == end_) return refuse("the root element is not closed");
    if (peek() == '&') return read_reference(out);
    if (take("<!--")) return finish_comment();
    if (take("<?")) return finish_instruction();
    if (take("<![CDATA[")) return finish_cdata(out);
    if (peek() == '<' || rest().starts_with("]]>")) return refuse("markup that is not allowed in text");
    out += take("\r\n") || take('\r') ? '\n' : *at_++;
    return true;
  }

  // Everything between two tags becomes one node.
  bool read_text() {
    const std::uint32_t from = offset();
    skip_plain(plain_in_text);
    std::string_view text(begin_ + from, at_);
    if (!at_tag()) {
      // The first special byte, even a lone ']', makes the text a string of the tree, since the
      // node keeps only a pointer and a length.
      std::string& decoded = tree_.decoded.emplace_front(text);
      while (!at_tag()) {
        if (!read_special_text(decoded)) return false;
        const char* const run = at_;
        skip_plain(plain_in_text);
        decoded.append(run, at_);
      }
      text = decoded;
    }
    // A comment alone between two tags leaves no text and makes no node.
    return text.empty() || add_node(text, {from, offset()}, tree_.attributes.size(), Ns::none, false);
  }

  // AttValue ::= '"' ([^<&"] | Reference)* '"' | "'" ([^<&'] | Reference)* "'"
  bool finish_value(char quote, std::string_view& value) {
    const char* const from = at_;
    skip_plain(plain_in_value);
    value = {from, at_};
    if (take(quote)) return true;
    std::string& decoded = tree_.decoded.emplace_front(value);
    while (!take(quote)) {
      if (at_ == end_ || peek() == '<') return refuse("an attribute value is not closed");
      if (peek() == '&') {
        if (!read_reference(decoded)) return false;
      } else if (is_of_class(peek(), white_space)) {
        // A line break or tab becomes one space, and so does CR LF together; a reference to LF is
        // decoded above and stays LF.
        if (!take("\r\n")) ++at_;
        decoded += ' ';
      } else {
        decoded += *at_++;
      }
    }
    value = decoded;
    return true;
  }

  bool bind(Binding binding, std::uint32_t inherited_scope) {
    // The prefix xml and its URI go only with each other, and xmlns can be bound neither as a
    // prefix nor by its URI. An empty URI may undeclare just the default namespace.
    const bool reserved = binding.prefix == "xmlns" || binding.uri == xmlns_uri ||
                          (binding.prefix == "xml") != (binding.uri == uri_of(Ns::xml));
    if (reserved || (binding.uri.empty() && !binding.prefix.empty())) return refuse("a forbidden namespace binding");
    // Walks only the records that this tag has added; one from an outer element may be overridden.
    for (auto at = scope_; at != inherited_scope; at = tree_.bindings[at].outer) {
      if (tree_.bindings[at].binding.prefix == binding.prefix) return refuse("a prefix is declared twice");
    }
    // The limit keeps each walk along the chain short and lets the length fit in 16 bits.
    const std::size_t chain_length = tree_.bindings[scope_].chain_length + 1u;
    if (chain_length > max_bindings_in_scope || tree_.bindings.size() > max_nodes) return refuse("too many namespaces");
    // Records are never taken out, since nodes refer to them by index; leaving an element only
    // moves `scope_` back.
    tree_.bindings.push_back({binding, scope_, static_cast<std::uint16_t>(chain_length), namespace_of(binding.uri)});
    scope_ = static_cast<std::uint32_t>(tree_.bindings.size() - 1);
    return true;
  }

  // Goes from the innermost record outwards, so the nearest declaration wins. Gives null for an
  // unbound prefix, and for the empty one when no default namespace is declared.
  const BindingRecord* find_binding(std::string_view prefix) const {
    for (auto at = scope_;; at = tree_.bindings[at].outer) {
      const std::string_view bound = tree_.bindings[at].binding.prefix;
      if (bound.size() == prefix.size() && (bound.empty() || (bound[0] == prefix[0] && bound == prefix))) {
        return &tree_.bindings[at];
      }
      if (at == 0) return nullptr;
    }
  }

  // Attribute ::= QName Eq AttValue
  bool read_attribute(std::uint32_t inherited_scope) {
    const std::uint32_t from = offset();
    QualifiedName name;
    if (!read_name(name)) return false;
    if (!take_equals() || !(take('"') || take('\''))) return refuse("an attribute has no quoted value");
    const std::uint32_t value_from = offset();
    std::string_view value;
    if (!finish_value(at_[-1], value)) return false;
    if (name.prefix == "xmlns") return bind({name.local, value}, inherited_scope);
    if (name.prefix.empty() && name.local == "xmlns") return bind({name.local.substr(0, 0), value}, inherited_scope);
    // Built in place, as the records of nodes are.
    tree_.attributes.emplace_back(Name{Ns::none, name.local}, value, Span{from, offset()},
                                  Span{value_from, offset() - 1});
    return true;
  }

  // The prefix ends one byte before the local name. Without a prefix the local name starts at
  // `from`, and max turns the backward range into an empty one.
  std::string_view prefix_of(const SourceAttribute& attribute) const {
    const char* const from = begin_ + attribute.span.begin;
    return {from, std::max(from, attribute.name.local.data() - 1)};
  }

  // Prefixes are looked up once the tag is read, since a declaration may follow the attribute that uses it.
  bool resolve_attributes(std::size_t first) {
    const auto attributes = std::span(tree_.attributes).subspan(first);
    // These limits bound the pairwise comparison below and keep the count within 16 bits and the
    // index within 32.
    if (attributes.size() > max_attributes_per_element || first > max_nodes) return refuse("too many attributes");
    for (SourceAttribute& attribute : attributes) {
      const BindingRecord* binding = nullptr;
      // An attribute without a prefix keeps Ns::none: the default namespace does not apply to it.
      if (const auto prefix = prefix_of(attribute); !prefix.empty()) {
        binding = find_binding(prefix);
        if (!binding) return refuse("an unknown namespace prefix");
        attribute.name.ns = binding->ns;
      }
      // Compares what the prefixes stand for: if a and b are bound to one URI, a:id and b:id are
      // the same name.
      for (const SourceAttribute* earlier = attributes.data(); earlier != &attribute; ++earlier) {
        if (earlier->name.local == attribute.name.local && earlier->name.ns == attribute.name.ns &&
            (!binding || find_binding(prefix_of(*earlier))->binding.uri == binding->binding.uri)) {
          return refuse("an attribute is given twice");
        }
      }
    }
    return true;
  }

  // Takes the current `scope_`, so the caller adds the node before leaving the element's scope. An
  // element's content is empty and its subtree one node until its end tag is read.
  bool add_node(std::string_view text, Span span, std::size_t first_attribute, Ns ns, bool is_element) {
    if (tree_.nodes.size() == max_nodes) return refuse("too many nodes");
    const auto text_size = static_cast<std::uint32_t>(text.size());
    const auto distance_to_parent = open_.empty() ? 0 : static_cast<std::uint32_t>(tree_.nodes.size() - open_.back());
    const auto attribute_count = static_cast<std::uint16_t>(tree_.attributes.size() - first_attribute);
    // Built in place, field by field in their order: a record copied in would cost a call to the sanitizers' memcpy
    // in the fuzzers, for each node of every document.
    tree_.nodes.emplace_back(text.data(), text_size, span, /*content=*/Span{span.end, span.end}, /*subtree_size=*/1u,
                             distance_to_parent, static_cast<std::uint32_t>(first_attribute), scope_, attribute_count,
                             ns, is_element);
    return true;
  }

  // STag ::= '<' QName (S Attribute)* S? '/'? '>'
  bool read_start_tag() {
    if (open_.size() == limits::xml_depth) return refuse("elements are nested too deeply");
    const std::uint32_t from = offset();
    const std::uint32_t inherited_scope = scope_;
    const std::size_t first_attribute = tree_.attributes.size();
    ++at_;
    QualifiedName name;
    if (!read_name(name)) return false;
    // Attributes need white space between them: when a name follows a value at once the loop ends,
    // and the missing '>' is refused.
    while (skip(white_space) && peek() != '>' && peek() != '/') {
      if (!read_attribute(inherited_scope)) return false;
    }
    const bool self_closing = take('/');
    if (!take('>')) return refuse("a malformed start tag");
    // Looked up after the attributes, since the tag may declare its own prefix.
    const BindingRecord* binding = find_binding(name.prefix);
    if (!binding && !name.prefix.empty()) return refuse("an unknown namespace prefix");
    if (!resolve_attributes(first_attribute)) return false;
    if (!add_node(name.local, {from, offset()}, first_attribute, binding ? binding->ns : Ns::none, true)) return false;
    if (self_closing) {
      scope_ = inherited_scope;
    } else {
      open_.push_back(tree_.nodes.size() - 1);
    }
    return true;
  }

  // ETag ::= '</' QName S? '>'
  bool read_end_tag() {
    NodeRecord& element = tree_.nodes[open_.back()];
    element.content.end = offset();
    at_ += 2;
    // Compares the whole name as the start tag spelt it, prefix included. For an element a, an end
    // tag that names ab passes this step but fails on the 'b' below.
    const bool matches = take(std::string_view(begin_ + element.span.begin + 1, element.text + element.text_size));
    skip(white_space);
    if (!matches || !take('>')) return refuse("an end tag does not match its start tag");
    element.span.end = offset();
    // With element 4 and nine nodes so far the subtree is 5, the element included.
    element.subtree_size = static_cast<std::uint32_t>(tree_.nodes.size() - open_.back());
    open_.pop_back();
    scope_ = open_.empty() ? 0 : tree_.nodes[open_.back()].scope;
    return true;
  }

  Tree& tree_;
  const char* const begin_;
  const char* at_;
  const char* const end_;
  // Indexes into the nodes, innermost last; pointers would break when the array grows.
  std::vector<std::size_t> open_;
  std::uint32_t scope_ = 0;
  const char* fault_ = "";
};

}  // namespace

Document::Document(std::shared_ptr<const Tree> tree) : tree_(std::move(tree)) {}

Result<Document, std::string> Document::parse(std::string_view source, std::shared_ptr<const void> owner) {
  auto tree = std::make_shared<Tree>();
  tree->source = source;
  tree->owner = std::move(owner);
  Reader reader(*tree);
  if (!reader.read_document()) return fail(reader.fault());
  return Document(std::move(tree));
}

Result<Document, std::string> Document::parse_owned(std::string source) {
  // The string moves to its final place before a view of it is taken: a short one keeps its
  // characters inside the object, where a later move would leave the view behind.
  const auto owner = std::make_shared<const std::string>(std::move(source));
  return parse(*owner, owner);
}

// The root is node 0, since nothing before it in a document makes a node. The pointers handed over
// own nothing, so some copy of the document has to stay alive.
Node Document::root() const { return {tree_.get(), tree_->nodes.data()}; }

std::string_view Document::source() const { return tree_->source; }

}  // namespace korvelin::xml
