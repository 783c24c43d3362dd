#pragma once
// Resource ids of the framework's window tests.

// Titles and document strings lie in string blocks (16 ids each) that the
// program's string table leaves free: a program links both tables, and two
// blocks of one number cannot both be linked.
#define IDR_TESTMAIN 10640  // main frame: title, menu, accelerators
#define IDR_TESTDOC 10641   // registered template: document strings, menu
#define IDR_TESTTABLE 10642 // unregistered view template of the same document

#define ID_TEST_ROUTE 40001       // handled along the whole routing chain
#define ID_TEST_TOGGLE 40002      // the main frame checks it on the bar menu
#define ID_TEST_VIEWONLY 40003    // only the view handles it; F11 in the table template's keys
#define ID_TEST_UNHANDLED 40004   // nobody handles it
#define ID_TEST_DISABLED 40005    // the view handles it; its update handler disables it
#define ID_TEST_RANGE_FIRST 40010
#define ID_TEST_RANGE_LAST 40012
#define ID_TEST_TABLEONLY 40020   // in the table template's menu only
#define ID_TEST_ACCEL 40021       // F9 in the main frame's accelerators
#define ID_TEST_DISABLED_KEY 40022  // Del: in no menu; as ID_TEST_DISABLED

