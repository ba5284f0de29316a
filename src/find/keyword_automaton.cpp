#include "find/keyword_automaton.h"

#include <deque>

#include "base/cp1252.h"

namespace mj {
namespace {

// A state of the keyword trie while it is built: its moves by byte class,
// the state its longest proper suffix reaches, and the keywords ending here.
struct TrieNode {
  std::vector<std::int32_t> next;
  std::int32_t fail = 0;
  std::vector<std::int32_t> ends;
};

}  // namespace

KeywordAutomaton::KeywordAutomaton(const std::vector<std::string>& keywords) {
  // Bytes that occur in no keyword share class 0; each other lower-cased
  // byte has its own class, so the table stays small.
  std::array<unsigned char, 256> lower{};
  for (int b = 0; b < 256; ++b)
    lower[b] = static_cast<unsigned char>(LowerCase(std::string(1, static_cast<char>(b)))[0]);
  std::array<std::uint16_t, 256> classOfLower{};
  std::vector<std::string> lowered;
  for (const std::string& keyword : keywords) {
    lowered.push_back(LowerCase(keyword));
    for (const unsigned char c : lowered.back())
      if (classOfLower[c] == 0) classOfLower[c] = static_cast<std::uint16_t>(classCount_++);
  }
  for (int b = 0; b < 256; ++b) classOf_[b] = classOfLower[lower[b]];

  std::vector<TrieNode> trie(1, TrieNode{std::vector<std::int32_t>(classCount_, -1), 0, {}});
  for (std::size_t k = 0; k < lowered.size(); ++k) {
    if (lowered[k].empty()) continue;
    std::int32_t state = 0;
    for (const unsigned char c : lowered[k]) {
      std::int32_t& to = trie[static_cast<std::size_t>(state)].next[classOfLower[c]];
      if (to < 0) {
        to = static_cast<std::int32_t>(trie.size());
        trie.push_back(TrieNode{std::vector<std::int32_t>(classCount_, -1), 0, {}});
      }
      state = trie[static_cast<std::size_t>(state)].next[classOfLower[c]];
    }
    trie[static_cast<std::size_t>(state)].ends.push_back(static_cast<std::int32_t>(k));
  }

  // Breadth first, every missing move is filled with the move of the
  // suffix state, and every state inherits the keywords its suffix ends.
  std::deque<std::int32_t> queue;
  for (auto& to : trie[0].next) {
    if (to < 0)
      to = 0;
    else
      queue.push_back(to);
  }
  while (!queue.empty()) {
    const std::int32_t s = queue.front();
    queue.pop_front();
    TrieNode& node = trie[static_cast<std::size_t>(s)];
    const TrieNode& suffix = trie[static_cast<std::size_t>(node.fail)];
    node.ends.insert(node.ends.end(), suffix.ends.begin(), suffix.ends.end());
    for (std::size_t c = 0; c < classCount_; ++c) {
      std::int32_t& to = node.next[c];
      const std::int32_t viaSuffix = trie[static_cast<std::size_t>(node.fail)].next[c];
      if (to < 0) {
        to = viaSuffix;
      } else {
        trie[static_cast<std::size_t>(to)].fail = viaSuffix;
        queue.push_back(to);
      }
    }
  }
  next_.reserve(trie.size() * classCount_);
  outputStart_.push_back(0);
  for (const TrieNode& node : trie) {
    next_.insert(next_.end(), node.next.begin(), node.next.end());
    outputs_.insert(outputs_.end(), node.ends.begin(), node.ends.end());
    outputStart_.push_back(static_cast<std::int32_t>(outputs_.size()));
  }
}

}  // namespace mj
