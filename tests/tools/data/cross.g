# Cross
: rows
1
3
5
1
1
: columns
1
2
5
2
1
