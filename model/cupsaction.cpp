// One action of the user towards CUPS: what it came to, shared by the
// threads that ask for it. Its connection, request loop, deadlines, cancel
// and programs each have a file of their own (cupsconnection.cpp,
// cupsrequestloop.cpp, cupsdeadlines.cpp, cupsactionshared.cpp,
// cupsprograms.cpp).
#include "cupsactionshared.h"

CupsAction::CupsAction(const Bounds &bounds, const CupsServer &server)
    : m_shared(std::make_shared<Shared>(bounds, server))
{
}

CupsAction::CupsAction(const std::shared_ptr<Shared> &shared)
    : m_shared(shared)
{
}

CupsAction::~CupsAction()
{
    m_shared->forget(this);
    if (m_http)
        httpClose(m_http);
}

std::shared_ptr<CupsAction::Shared> CupsAction::prepare(const Bounds &bounds, const CupsServer &server)
{
    return std::make_shared<Shared>(bounds, server);
}

const CupsServer &CupsAction::server() const
{
    return m_shared->server;
}

bool CupsAction::answered() const
{
    return !m_shared->unanswered && !m_shared->cancelled && m_shared->refusal == int(CupsRefusal::None);
}

void CupsAction::setUnanswered()
{
    m_shared->markUnanswered();
}

CupsOutcome CupsAction::outcome() const
{
    if (m_shared->unanswered || m_shared->cancelled)
        return CupsOutcome::NoAnswer;
    return m_shared->refusal == int(CupsRefusal::None) ? CupsOutcome::Answered : CupsOutcome::Refused;
}

CupsRefusal CupsAction::refusal() const
{
    return CupsRefusal(m_shared->refusal.load());
}

void CupsAction::setRefused(CupsRefusal why)
{
    m_shared->refusal = int(why);
}

bool CupsAction::ppdUnchangedSince(const QString &queue, time_t since) const
{
    // Not modified since an earlier time: not since any later one either.
    const auto answer = m_ppdUnchanged.constFind(queue);
    return answer != m_ppdUnchanged.constEnd() && since > 0 && since >= *answer;
}
