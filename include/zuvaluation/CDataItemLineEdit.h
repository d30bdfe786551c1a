// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/EFDT.h>
#include <zuvaluation/Protocol.h>
#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/config/Records.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QEvent;
class QFocusEvent;
class QResizeEvent;

namespace WQ {
class CLineEdit;
}

namespace zuvaluation {

class CLineArrowEdit;
class CSmartKeyboardOperator;
class CSmartKeyboardWidget;

/// The data item picker: a one-line input in which the user types a code and picks the item
/// from a pop-up keyboard-wizard list that matches the typed text against codes and names.
///
/// The picker loads its items by data type: 2605 clearing tables, 2606 clearing table fields
/// and 2607 des-tables (narrowed by the key) from the configuration center; 2601 clearing
/// configurations, 2602 sub-configurations and any other type from records the host hands in
/// through `slotOnDataCallBack`; or plain texts through `setCustomDatas`. It narrows them by
/// owner (`setFilter` with FDT_OwnerId), colours an accepted or refused code and tells the host
/// panel around it over the event bus:
/// - 3017, p2 = 0, text = the current code: a load is in place (see "Loading" below);
/// - 3017, p2 = 1, text = the chosen code: the user chose a row of the list; or, with the
///   refused text and the data of event 99, a typed code was refused;
/// - 3018, p2 = 1: the user emptied the line edit;
/// - 235, data = the picker: the line edit's label was clicked (p2 as it reported).
/// p1 is always the picker's id. Nothing throws; without a child widget an operation does
/// nothing or returns its empty value.
///
/// Design-time properties: `dataType` (set before the first load; setting it does not load),
/// `showName` and `ignoreError`. The items and the filters are the host's at run time.
///
/// A host may delete the picker (plain `delete`) inside its handler of 3017 (a load, a choice
/// or a refusal) and of 3018, as a dialog that closes on the choice does: the picker stops at
/// once and its pop-up list and line edit finish the event they are handling before they go.
/// From the handler of 235, and from any other slot or handler of the picker's signals, use
/// `deleteLater()`.
///
/// Loading. For 2605, 2606 and 2607 `updateData` is the whole load: its 3017 (p2 = 0) says the
/// candidates are in place, and a host has nothing to answer. For every other data type the
/// host serves the records: `updateData` then makes an empty load whose 3017 (p2 = 0) is the
/// request, and `isRecordRequest()` is true while it is being delivered. The host answers that
/// one event, and only it, by handing in the records with `setRecords` (or, by name, the slot
/// `slotOnDataCallBack`); that call delivers 3017 (p2 = 0) again, synchronously, from inside the
/// host's handler, now with `isRecordRequest()` false: the load is done, and a handler must not
/// hand the records in again then. A host that fetches its records elsewhere hands them in
/// later (queued, from its own service's reply), which is safest. Loads nested inside the
/// handlers of more than a few load events are refused with a warning on the category
/// `zuvaluation.picker`, so a handler that answers every 3017 ends instead of recursing. A
/// host's own code + name list uses data type 2601 (`DataType::ClearConfig`) with
/// `hhservice::CClearConfig` records (identifier, code, name), or `setCustomDatas` for texts.
///
/// Threads: every call into the host's objects (the configuration center, the records' getters
/// and their release) is made on the GUI thread, inside the call that loads. Large loads sort
/// the picker's own copies and prepare the list's candidates on worker threads; when none can be
/// started the work is done on the GUI thread, and nothing waits for work that never began.
///
/// The accepted colour marks a chosen item: a text that only occurs inside candidates (a typed
/// fragment) is kept, but shown in the colour of text being edited.
class ZUVALUATION_EXPORT CDataItemLineEdit : public WQ::CBaseWidget
{
    Q_OBJECT
    /// What updateData loads (getDataType, setDataType without reload); see zuvaluation::DataType.
    Q_PROPERTY(int dataType READ getDataType WRITE setDataType)
    /// Whether the line edit shows its label (isShowName, setShowName); true at start.
    Q_PROPERTY(bool showName READ isShowName WRITE setShowName)
    /// Every code accepted without asking the list (isIgnoreError, setIgnoreError); false at start.
    Q_PROPERTY(bool ignoreError READ isIgnoreError WRITE setIgnoreError)
public:
    /// The record list, spelled as the meta-object names the parameter of `slotOnDataCallBack`
    /// ("vector<hhservice::IDataPtr>"); the same type as std::vector.
    template <class T>
    using vector = std::vector<T>;

    /// The identifier that stands for "no preset item".
    static constexpr long long kNoPresetId = 9223372036854775807LL;

    /// Builds the picker with its line edit, operator and list. `id` goes out as p1 of every
    /// event; `dataType` selects what `updateData` loads; `note` is kept for the host; `key`
    /// narrows des-tables (2607) by their parent. Nothing is loaded yet. The line edit is
    /// drawn without a frame, to sit in a form's cell; setFrame(true) gives it one.
    CDataItemLineEdit(int id, int dataType, std::string note, QWidget* parent, QString key);
    /// The constructor of a form (Qt Designer, uic): id 0, clearing configurations (the
    /// `dataType` property changes that), no note, no key.
    explicit CDataItemLineEdit(QWidget* parent = nullptr)
        : CDataItemLineEdit(0, DataType::ClearConfig, std::string(), parent, QString())
    {
    }
    /// Releases the pop-up list later (it is a separate tool window).
    ~CDataItemLineEdit() override;

    /// The line edit in which the code is typed and shown.
    WQ::CLineEdit* getLineEdit();
    /// Switches the line edit's frame on or off (off after construction).
    void setFrame(bool frame);
    /// Whether the line edit shows its label.
    void setShowName(bool show);
    /// Whether the line edit shows its label; false without a line edit.
    bool isShowName() const;

    /// Sets what `updateData` loads; reloads when `update` is true. Without `update` nothing
    /// is loaded, as when a form sets the `dataType` property.
    void setDataType(int dataType, bool update = false);
    /// The data type.
    int getDataType() const;
    /// The decimal parent identifier by which des-tables are narrowed; no reload.
    void setKey(const QString& key);
    /// A code to select when the next load is in place; used once; no reload.
    void setSetData(QString text);
    /// Loads the items of the data type. Types the host serves give an empty load here, whose
    /// event 3017 (p2 = 0) asks for the records (`isRecordRequest`); they arrive through
    /// `setRecords` or `slotOnDataCallBack`. A missing configuration-center manager is an empty
    /// load. A large load sorts its own copies of the records' texts on a few threads while this
    /// call waits, and prepares the list's candidates on a worker thread after it returns.
    void updateData();
    /// Takes the records of a load for the data types the host serves, as `slotOnDataCallBack`
    /// does: the typed way to hand them in. Delivers 3017 (p2 = 0) before it returns. Refused,
    /// with a warning, when nested inside the handlers of too many load events.
    void setRecords(const std::vector<hhservice::IDataPtr>& records);
    /// True only while the 3017 (p2 = 0) of an `updateData` for a data type the host serves is
    /// being delivered: the event that asks the host for the records. False during the 3017 of
    /// a load that is done (records handed in, or read from the configuration center).
    bool isRecordRequest() const;
    /// Makes the texts the items (identifier = index, empty names).
    void setCustomDatas(const QStringList& texts);
    /// Drops all items and clears the shown code.
    void clearDatas();
    /// A copy of the records of the last load; empty after `setCustomDatas` or `clearDatas`.
    std::vector<hhservice::IDataPtr> getAllItemDatas();
    /// The table field record of the current item (data type 2606); empty otherwise.
    hhservice::IDataPtr getItemData() const;
    /// Does nothing; kept for hosts that call it.
    ZUVALUATION_DEPRECATED void updateCacheDate();

    /// Rebuilds the candidates by the active filter and hands them to the list.
    void filter();
    /// Does nothing; kept for hosts that call it.
    ZUVALUATION_DEPRECATED void filterCode();
    /// Stores a text filter and makes `type` active; the candidates are not rebuilt.
    void setFilter(const std::string& value, EFDT type);
    /// Stores a numeric filter, makes `type` active and rebuilds the candidates.
    void setFilter(const long long& value, EFDT type);
    /// Stores identifiers for the host; reloads when `update` is true.
    void setFilterData(QList<long long> ids, bool update);
    /// Stores a data source type for the host; reloads when `update` is true.
    void setFilterDataSourceType(int type, bool update);
    /// Stores a security filter for the host; reloads when `update` is true.
    void setSecurityFilter(std::string first, std::string second, bool update);
    /// Stores a parent dictionary filter for the host; reloads when `update` is true.
    void setFatherDicFilter(std::string parent, bool update);
    /// Stores an account filter for the host; reloads when `update` is true.
    void setAccountFilter(long long account, bool update);
    /// Stores a cash account filter for the host and reloads.
    void setCashAccountFilter(long long account);
    /// Stores the market code flag for the host; reloads when `update` is true.
    void setMarketCode(bool on, bool update);
    /// Hands a white list to the list (which switches enable-all off). With `check`, empties
    /// the shown text when no candidate contains the current code; the code itself stays.
    void setWhiteList(const QMap<QString, QSet<QString>>& list, bool check);
    /// The list's white list; empty without a list.
    QMap<QString, QSet<QString>> getWhiteList() const;
    /// Switches the list's enable-all on and empties its white list.
    void setEnableAll();
    /// The list's enable-all flag; true without a list.
    bool isEnableAll() const;

    /// Switches the combined-code handling on or off; reloads when `update` is true.
    void setCombine(bool on, bool update);
    /// Selects the item with this code. Before the items have arrived any code is taken; after,
    /// a code no candidate contains is refused and the line edit emptied. Delivers no event.
    void setItem(const QString& code);
    /// Selects the first item with this identifier, and selects it again after every load until
    /// `clearItem`.
    void setItemId(const long long& id);
    /// Clears the selection, the preset identifier and the account filter.
    void clearItem();
    /// The current code; empty when nothing is selected.
    QString getItemCode() const;
    /// The display name of the current code; empty when it is not a candidate.
    QString getItemName() const;
    /// The identifier of the current code; -1 when it is empty or not a candidate.
    long long getItemId() const;
    /// True when the current code is empty or not a candidate.
    bool isInValid();
    /// Whether a candidate's code or name contains `code`; false without a list.
    bool checkCodeExist(QString code);
    /// With `ignore` true every code is accepted without asking the list.
    void setIgnoreError(bool ignore);
    /// The ignore-error flag.
    bool isIgnoreError();
    /// With `on`, the list also offers the candidates whose code or name the typed letters spell
    /// in full or mixed pinyin, beside the initials: "yinhang", "yinh" and "yhang" find 银行
    /// (WQ::isInByPinyin). Off at start, when the list matches as it always has. The rows
    /// follow the same order and the current row the same choice either way; the list shown
    /// changes at the next keystroke.
    void setFullPinyin(bool on);
    /// Whether full pinyin is on.
    bool isFullPinyin() const;
    /// The market code of a security code; empty when unknown.
    QString getMarketCode(QString code);
    /// The security code of a market code; empty when unknown.
    QString getScyCode(QString code);

    /// Events of the line edit: 97 edited, 99 editing finished, 102 focus lost, 103 focus
    /// gained, 235 handed on to the host. Returns false for event 0 only; the base is never
    /// asked.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

Q_SIGNALS:
    /// The host may emit it to have the candidates rebuilt (`slotOnClearData`).
    void sigOnClearData();
    /// Emitted by `requestAgain`: the host may query the items again.
    void sigOnRequestAgain();
    /// A code without Chinese characters that the combined-code handling or a row without a
    /// code could not resolve.
    void sigOnMarketCodeSelect(QString);

protected Q_SLOTS:
    /// Takes the user's choice from the list: `qsParam` is the row's code, `qsText` its text.
    void slotChangeText(const QString& qsText, const QString& qsParam);
    /// Takes the records of a load; the host reaches it by name with the parameter type
    /// "vector<hhservice::IDataPtr>". Large loads are read as in `updateData`.
    void slotOnDataCallBack(const vector<hhservice::IDataPtr>& datas);
    /// Rebuilds the candidates (`filter`).
    void slotOnClearData();
    /// Disconnects `sigOnRequestAgain` from this slot, so such a connection fires once.
    void slotOnRequestAgain();
    /// The arrow button was pressed: opens the list, for the whole list when there is text.
    void slotEditBtnClicked(bool bBtnClicked);

protected:
    /// The key filter on the line edit: lets letters, digits and a few keys through.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Hands the focus to the line edit.
    void focusInEvent(QFocusEvent* event) override;
    /// Lets the line edit cover the whole picker.
    void resizeEvent(QResizeEvent* event) override;

    /// Shows the label when `force` is set or when it fits beside the text.
    void checkLabelVisible(bool force);
    /// Lets the line edit cover the whole picker.
    void resizeLayout();
    /// Makes a non-empty `code` the line edit's tool tip; `name` is not used.
    void showTipMessage(QString code, QString name);
    /// Logs and emits `sigOnRequestAgain`.
    void requestAgain();

private:
    void handleEditingFinished(const QString& text, void* data);
    void showAccepted();
    void showChosenOrTyped();
    void showRefused();
    /// Makes `records` the items. `lastNames`/`lastIds`: the maps of the load being replaced,
    /// kept as they are when the records give them again.
    void takeRecords(std::vector<hhservice::IDataPtr> records,
                     const QMap<QString, QString>* lastNames = nullptr,
                     const QMap<QString, long long>* lastIds = nullptr, bool request = false);
    void finishLoad(bool selectSingle, bool request);
    /// Whether a load asked for now is refused for being nested too deep (and says so).
    bool loadRefused(const char* what) const;
    QString firstCodeOfId(long long id) const;
    void logEvent(int id, const char* function) const;

    int m_nID;
    CLineArrowEdit* m_pLineEdit = nullptr;
    CSmartKeyboardOperator* m_pOperator = nullptr;
    CSmartKeyboardWidget* m_pKeyboardWidget = nullptr;
    int m_nDataType;
    std::string m_strNote;
    QString m_qsKey;
    QString m_qsSetData;
    QString m_qsCode;
    long long m_llPresetId = kNoPresetId;
    QMap<QString, QString> m_mapName;
    QMap<QString, long long> m_mapId;
    std::vector<hhservice::IDataPtr> m_vecDatas;
    quint64 m_nLoadDigest = 0; ///< the last load's records, digested, to spot a reload of them
    bool m_bLoaded = false;
    int m_nFilterType = FDT_None;
    QMap<EFDT, long long> m_mapIdFilter;
    QMap<EFDT, std::string> m_mapTextFilter;
    long long m_llAccountFilter = -1;
    QList<long long> m_listFilterData;
    std::string m_strSecurityFirst;
    std::string m_strSecuritySecond;
    int m_nDataSourceType = -1;
    bool m_bMarketCode = false;
    bool m_bCombine = false;
    std::string m_strFatherDic;
    QMap<QString, QString> m_mapScyCode;
    QMap<QString, QString> m_mapMarketCode;
    bool m_bShowAll = false;
    bool m_bIgnoreError = false;
    long long m_llCashAccountFilter = -1;
    bool m_bFullPinyin = false;
    int m_nLoadEventDepth = 0;         ///< load events (3017, p2 = 0) being delivered, nested
    bool m_bRecordRequest = false;     ///< the load event being delivered asks for the records
    bool m_bFocusByActivation = false; ///< the line edit's focus came with its window's activation
};

} // namespace zuvaluation
