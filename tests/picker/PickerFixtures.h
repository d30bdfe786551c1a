// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Shared pieces of the picker tests: record builders, a configuration center that a test fills
// and gets back as it was, and a look at the candidates the picker handed to its list.

#include <zuvaluation/CDataItemLineEdit.h>

#include "dataitem/CSmartKeyboardWidget.h"

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>

#include <QListWidgetItem>
#include <QMetaType>
#include <QStringList>

#include <vector>

namespace fixtures {

using hhservice::IDataPtr;

/// A record list that Qt Test data tables can carry.
struct Records
{
    std::vector<IDataPtr> list;
};

inline IDataPtr field(long long id, long long tableId, const char* text)
{
    return boost::make_shared<hhservice::CClearTableField>(id, tableId, text);
}

inline IDataPtr table(long long id, const char* text)
{
    return boost::make_shared<hhservice::CClearTableConfig>(id, text);
}

inline IDataPtr desTable(long long id, long long parentId, const char* text)
{
    return boost::make_shared<hhservice::CClearDesTable>(id, parentId, text);
}

inline IDataPtr config(long long id, const char* code, const char* name)
{
    return boost::make_shared<hhservice::CClearConfig>(id, code, name);
}

inline IDataPtr subConfig(long long id, long long configId, const char* code, const char* name)
{
    return boost::make_shared<hhservice::CClearSubConfig>(id, configId, code, name);
}

/// Puts the records in a new clearing manager, each in the list of its class, and makes it the
/// configuration center's for the guard's lifetime (null `records`: no manager at all).
class CenterGuard
{
public:
    explicit CenterGuard(const std::vector<IDataPtr>& records, bool withManager = true)
        : m_center(utils::CSingletonT<se::CConfigCenter>::instance())
        , m_old(m_center->getClearMgr())
    {
        if (!withManager) {
            m_center->setClearMgr(nullptr);
            return;
        }
        auto manager = boost::make_shared<se::CClearConfigMgr>();
        se::CClearConfigMgr::List<hhservice::CClearTableConfig> tables;
        se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
        se::CClearConfigMgr::List<hhservice::CClearDesTable> desTables;
        for (const IDataPtr& r : records) {
            if (auto t = boost::dynamic_pointer_cast<hhservice::CClearTableConfig>(r))
                tables.push_back(t);
            else if (auto f = boost::dynamic_pointer_cast<hhservice::CClearTableField>(r))
                fields.push_back(f);
            else if (auto d = boost::dynamic_pointer_cast<hhservice::CClearDesTable>(r))
                desTables.push_back(d);
        }
        manager->setClearTables(tables);
        manager->setClearTableFields(fields);
        manager->setClearDesTables(desTables);
        m_center->setClearMgr(manager);
    }
    ~CenterGuard() { m_center->setClearMgr(m_old); }
    CenterGuard(const CenterGuard&) = delete;
    CenterGuard& operator=(const CenterGuard&) = delete;

private:
    se::CConfigCenter* m_center;
    boost::shared_ptr<se::CClearConfigMgr> m_old;
};

/// The picker's list.
inline zuvaluation::CSmartKeyboardWidget* listOf(zuvaluation::CDataItemLineEdit& edit)
{
    return edit.findChild<zuvaluation::CSmartKeyboardWidget*>();
}

/// The codes the picker handed to its list, in list order: the rows the list shows for
/// everything. The list is hidden again afterwards.
inline QStringList candidates(zuvaluation::CDataItemLineEdit& edit)
{
    zuvaluation::CSmartKeyboardWidget* list = listOf(edit);
    QStringList codes;
    if (!list)
        return codes;
    const bool wasVisible = list->isVisible();
    list->showList(QPoint(0, 0), QString(), true);
    for (int row = 0; row < list->count(); ++row) {
        const QVariant code = list->item(row)->data(Qt::UserRole);
        if (code.isValid())
            codes.append(code.toString());
    }
    if (!wasVisible)
        list->hide();
    return codes;
}

/// Hands records in the way a host does: by name, with the meta-object's parameter type text.
inline bool handIn(zuvaluation::CDataItemLineEdit& edit, const std::vector<IDataPtr>& records,
                   Qt::ConnectionType type = Qt::DirectConnection)
{
    return QMetaObject::invokeMethod(&edit, "slotOnDataCallBack", type,
                                     QGenericArgument("vector<hhservice::IDataPtr>", &records));
}

/// The picker with its protected operations opened for tests.
class OpenEdit : public zuvaluation::CDataItemLineEdit
{
public:
    using CDataItemLineEdit::CDataItemLineEdit;
    using CDataItemLineEdit::checkLabelVisible;
    using CDataItemLineEdit::eventFilter;
    using CDataItemLineEdit::requestAgain;
    using CDataItemLineEdit::slotChangeText;
    using CDataItemLineEdit::slotOnRequestAgain;
    /// How many connections sigOnRequestAgain has.
    int requestAgainReceivers() const { return receivers(SIGNAL(sigOnRequestAgain())); }
};

} // namespace fixtures

Q_DECLARE_METATYPE(fixtures::Records)
