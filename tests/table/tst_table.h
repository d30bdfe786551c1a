#pragma once

#include <QObject>

// The test classes of the table area; tst_main.cpp runs them all.

/// The tab-separated writer of the copy.
class TestTsvWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodeCell_data();
    void encodeCell();
    void rows();
};

/// The selection ranges.
class TestRowSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void operations_data();
    void operations();
};

/// The model, its key index and the check column's per-key states.
class TestTableModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textRecord();
    void keySlots_data();
    void keySlots();
    void statesFollowKeysAcrossRefills();
    void sharedKeysShareOneBox();
};

/// The toolkit table: rows, columns, mouse, keys, painting.
class TestHighPerformanceTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyboardSelection_data();
    void keyboardSelection();
    void mouseSelection();
    void paintsOnlyTheRowsOnScreen();
    void contextMenuEntries();
};

/// The standard table's construction, check column, model and accessors.
class TestStandardTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructionSetsTheToolkitTable();
    void accessors_data();
    void accessors();
    void getAllDatasFollowsTheRowOrder();
    void setDatasChecked_data();
    void setDatasChecked();
    void setDatasCheckedNeedsModelAndCheckColumn();
    void showCheckResetsEveryRecord();
    void nullModelKeepsThePreviousOne();
    void destroyedModelIsForgotten();
    void numberColumns_data();
    void numberColumns();
    void fixedAnswers();
};

/// The standard table's copy, Ctrl+A and check events, by calls and by the user.
class TestStandardTableEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void copy_data();
    void copy();
    void ctrlA_data();
    void ctrlA();
    void event33();
    void event47_data();
    void event47();
    void event48_data();
    void event48();
    void otherEventsGoToTheToolkit();
    void checksFollowTheRowOrder();
    void userClicksInTheCheckColumn();
    void disabledBoxIgnoresClicks();
};
