#include "CSmartKeyboardWidget.h"

#include "CandidateItem.h"
#include "CandidateMatcher.h"

#include "widgets/CStyleSheetCenter.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVariant>

namespace zuvaluation {

CSmartKeyboardWidget::CSmartKeyboardWidget(QWidget* parent)
    : ISmartKeyboardWidget(1, parent)
    , m_pMatcher(std::make_unique<CCandidateMatcher>())
{
    resize(256, 200);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(200);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The pop-up must not take the activation from the window being typed in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Every row is one line of the same font: without this each row would lay out its text.
    setUniformItemSizes(true);
}

CSmartKeyboardWidget::~CSmartKeyboardWidget() = default;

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
    const std::shared_ptr<const CCandidateSet> candidates = m_pMatcher->candidates();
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
        // The rows keep the candidates they show alive: setDatas does not change them.
        const CCandidateItem::CBatch batch(rows.size(), candidates);
        for (size_t k = 0; k < rows.size(); ++k)
            insertItem(static_cast<int>(k), new CCandidateItem(&candidates->at(rows[k])));
    }
    reset();

    setCurrentRow(0);
    const int current = CCandidateMatcher::currentRowOf(*candidates, rows, typed);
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
