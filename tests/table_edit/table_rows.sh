# SPDX-License-Identifier: Apache-2.0
# shellcheck shell=bash
# Sourced by the table-edit checks: the rows of a copy of src/endpoint_table.h, and the edit
# that docs/editing-the-table.md asks of it.

# table_rows TABLE: how many rows vesk_mapper_table holds.
table_rows() { grep -c '^    /\* *[0-9]* \*/ {"' "$1"; }

# table_names TABLE: the rows' names, one a line, in table order.
table_names() { sed -n 's|^    /\* *[0-9]* \*/ {"\([^"]*\)".*|\1|p' "$1"; }

# append_table_rows TABLE ROW...: each ROW ("name id") after the table's last row, numbered on,
# and the row-count check changed to the new count. Exits the check if the edit does not take.
append_table_rows() {
  local table=$1 rows="" count last
  shift
  count=$(table_rows "$table") || { echo "FAIL: no rows in $table"; exit 1; }
  last=$((count - 1))
  for row in "$@"; do
    rows+=$(printf '    /* %d */ {"%s", %s},\\n' "$count" "${row% *}" "${row#* }")
    count=$((count + 1))
  done
  local changed="== $count, \"the table holds exactly $count endpoints\""
  sed -i -e "/^    \/\* *$last \*\/ {\"/a\\
${rows%\\n}" -e "s/== [0-9]*, \"the table holds exactly [0-9]* endpoints\"/$changed/" "$table" ||
    { echo "FAIL: cannot edit $table"; exit 1; }
  grep -qF "$changed" "$table" ||
    { echo "FAIL: the row-count check of $table was not changed to $count"; exit 1; }
  [ "$(table_rows "$table")" -eq "$count" ] ||
    { echo "FAIL: $table does not hold the $count rows appended to it"; exit 1; }
}
