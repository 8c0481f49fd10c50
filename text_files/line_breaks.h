// Where a text breaks into lines. Four parts of the program ask, and each
// gets the answer of what it stands for, so the answers differ:
// - the editor's document (QTextDocument) ends a paragraph at LF, and turns
//   CR, U+2029 and the noncharacters U+FDD0 and U+FDD1 (its own block and
//   frame marks) into paragraph breaks too, which come back as LF;
// - the read-only view draws a new row after LF, CR, U+2028 and U+2029, the
//   breaks Unicode makes mandatory that a plain text holds; it has no
//   document behind it, so U+FDD0 and U+FDD1 are characters there;
// - a text's shape counts lines as the editor will hold them: its
//   paragraphs, and a line more for each U+2028, which its layout breaks at
//   inside a paragraph;
// - a screen reader's line in the view runs from LF to LF, as the view
//   tells its text to assistive tools; a sentence ends at any of Unicode's
//   paragraph separators (LF, CR, NEL, U+2028, U+2029), as the sentence
//   rules say.
// Written with bitwise operators so that a scan over a big text stays
// branch-free (any_unit). shape_of tests the shape's rules below with vector
// instructions too (text_shape.cpp): a change here is a change there.
#pragma once

namespace quindle::line_breaks {

// Where the editor's document ends a paragraph.
constexpr bool ends_document_paragraph(char16_t c)
{
    return (c == u'\n') | (c == u'\r') | (c == u'\u2029') | ((c | 1) == u'\uFDD1');
}

// What the document turns into a paragraph break that was not LF: a text
// holding one does not come back from the document as it went in.
constexpr bool document_alters(char16_t c)
{
    return (c != u'\n') & ends_document_paragraph(c);
}

// Where the read-only view starts a new row, whatever its width.
constexpr bool ends_view_row(char16_t c)
{
    return (c == u'\n') | (c == u'\r') | ((c | 1) == u'\u2029');
}

// Where the shape counts a line more within a paragraph of the editor.
constexpr bool ends_layout_line(char16_t c)
{
    return c == u'\u2028';
}

// Whether counting a text's shape needs more than its LFs.
constexpr bool shape_needs_more_than_lf(char16_t c)
{
    return document_alters(c) | ends_layout_line(c);
}

// Where a screen reader's line in the view ends.
inline constexpr char16_t reader_line_end = u'\n';

// Where a sentence ends whatever follows: Unicode's paragraph separators.
constexpr bool ends_sentence_paragraph(char16_t c)
{
    return (c == u'\n') | (c == u'\r') | (c == u'\u0085') | ((c | 1) == u'\u2029');
}

} // namespace quindle::line_breaks
