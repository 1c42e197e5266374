#pragma once
// Percent and HTML encoding of text (UTF-8 bytes in std::string).
#include <string>
#include <string_view>

namespace plat {

// Encodes every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) and : , / @ * | as %XX
// with upper-case hex digits. A blank becomes "%20" and "+" becomes "%2B", so both a query decoder
// and a form decoder give the value back unchanged. Non-ASCII UTF-8 bytes are encoded one by one.
std::string percentEncode(std::string_view value);
// The encoding of a data value by RFC 3986: every byte but A-Z a-z 0-9 - . _ ~ as %XX with upper-case
// hex digits (':', '/', ',', '@', '*' and '|' too).
std::string percentEncodeData(std::string_view value);
// Turns every %XX (either case of hex digit) into its byte. "+" stays "+" and an escape that is not
// "%" and two hex digits is left as it is.
std::string percentDecode(std::string_view value);

// & < > " ' as &amp; &lt; &gt; &quot; &#39;.
std::string htmlEncode(std::string_view text);
// Decodes &amp; &lt; &gt; &quot; &apos; and the numeric forms &#NN; and &#xHH; (written as UTF-8).
// Anything else, including a numeric reference to no valid character, is left as it is.
std::string htmlDecode(std::string_view text);

}  // namespace plat
