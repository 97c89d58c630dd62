// Parses the lines between the header and the end of an Enum or a Type. Tokens left over are ignored.
#pragma once

#include "vba/syntax/statement.h"
#include "vba/syntax/tokens/token_cursor.h"

namespace korvelin::vba {

Parsed<EnumMember> parse_enum_member(TokenCursor cursor);
Parsed<TypeField> parse_type_field(TokenCursor cursor);

}  // namespace korvelin::vba
