: rows
1
: columns
1
2x
