#include "CSmartKeyboardWidget.h"

#include "CandidateMatcher.h"

#include "widgets/CStyleSheetCenter.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVariant>

namespace zuvaluation {

namespace {

/// A row for one candidate. Its text and code come from the prepared candidate, so a row costs
/// one small allocation and no copy of either text. A value set on the row later wins.
class CCandidateItem final : public QListWidgetItem
{
public:
    explicit CCandidateItem(const CCandidate* candidate)
        : QListWidgetItem(nullptr, QListWidgetItem::Type)
        , m_pCandidate(candidate)
    {
    }

    QVariant data(int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
            return QListWidgetItem::data(role);
        QVariant own = QListWidgetItem::data(role);
        if (own.isValid())
            return own;
        return role == Qt::UserRole ? m_pCandidate->code : m_pCandidate->rowText;
    }

    QListWidgetItem* clone() const override
    {
        // A copy must not depend on the candidate set that this row keeps alive.
        auto* copy = new QListWidgetItem(*this);
        copy->setText(text());
        copy->setData(Qt::UserRole, data(Qt::UserRole));
        return copy;
    }

private:
    const CCandidate* m_pCandidate;
};

} // namespace

CSmartKeyboardWidget::CSmartKeyboardWidget(QWidget* parent)
    : ISmartKeyboardWidget(1, parent)
    , m_pMatcher(std::make_unique<CCandidateMatcher>())
{
    resize(256, 200);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(200);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Every row is one line of the same font: without this each row would lay out its text.
    setUniformItemSizes(true);
}

CSmartKeyboardWidget::~CSmartKeyboardWidget()
{
    // The rows point into the candidates they were made from; let them go first.
    clear();
}

void CSmartKeyboardWidget::showList(QPoint pos, QString qsText, bool bShowAll)
{
    refill(qsText, bShowAll);
    move(pos);
    show();
    raise();
}

void CSmartKeyboardWidget::refill(const QString& qsText, bool bShowAll)
{
    const QString typed = qsText;
    clear();
    m_pShownSet = m_pMatcher->candidates();
    const std::vector<int>& rows = m_pMatcher->match(typed, bShowAll);

    if (rows.empty()) {
        insertItem(0, new QListWidgetItem(typed.toUpper()));
        // The only row is current whatever its text.
        setCurrentRow(0);
        return;
    }

    {
        // One row at a time would tell the view and the selection about every row; the list
        // was just cleared, so the view is told once, by reset(), when all rows are in.
        const QSignalBlocker blocker(model());
        for (size_t k = 0; k < rows.size(); ++k)
            insertItem(static_cast<int>(k), new CCandidateItem(&m_pShownSet->at(rows[k])));
    }
    reset();

    setCurrentRow(0);
    const int current = CCandidateMatcher::currentRowOf(*m_pShownSet, rows, typed);
    if (current >= 0)
        setCurrentRow(current);
}

void CSmartKeyboardWidget::moveOffset(QPoint offset)
{
    move(pos() + offset);
    raise();
}

bool CSmartKeyboardWidget::containsText(QString text) const
{
    return m_pMatcher->candidates()->containsText(text);
}

void CSmartKeyboardWidget::setDatas(const QMap<QString, QString>& datas)
{
    m_datas = datas;
    m_pMatcher->setCandidates(m_datas);
}

void CSmartKeyboardWidget::setWhiteList(const QMap<QString, QSet<QString>>& list)
{
    m_bEnableAll = false;
    m_whiteList = list;
}

void CSmartKeyboardWidget::setEnableAll()
{
    m_bEnableAll = true;
    m_whiteList.clear();
}

QMap<QString, QSet<QString>> CSmartKeyboardWidget::getWhiteList() const
{
    return m_whiteList;
}

bool CSmartKeyboardWidget::isEnableAll() const
{
    return m_bEnableAll;
}

void CSmartKeyboardWidget::themeChanged()
{
    setStyleSheet(WQ::CStyleSheetCenter::getStyle(WQ::SS_PopupList, nullptr));
}

void CSmartKeyboardWidget::focusInEvent(QFocusEvent* event)
{
    ISmartKeyboardWidget::focusInEvent(event);
}

void CSmartKeyboardWidget::showEvent(QShowEvent* event)
{
    ISmartKeyboardWidget::showEvent(event);
}

void CSmartKeyboardWidget::hideEvent(QHideEvent* event)
{
    ISmartKeyboardWidget::hideEvent(event);
}

} // namespace zuvaluation
