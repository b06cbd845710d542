// The request loop every question to CUPS goes through: one HTTP exchange
// or IPP request, its bad answers judged once (426, 401, 403, errors,
// answers cut short, dribbled or over their cap).
#include "cupsactionshared.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

namespace {

// Answers are read in blocks of this: each read of the connection waits
// for data first, and an IPP answer read attribute by attribute would wait
// once per handful of bytes.
constexpr int readBlockBytes = 64 * 1024;
// Sends of one request at most: a connection closed meanwhile, a switch to
// encryption, a few tries of authentication.
constexpr int maxSends = 6;
// Tries of the authentication that asks nobody.
constexpr int maxAuthentications = 3;

ssize_t appendTo(void *context, ipp_uchar_t *data, size_t bytes)
{
    static_cast<QByteArray *>(context)->append(reinterpret_cast<const char *>(data), int(bytes));
    return ssize_t(bytes);
}

struct Reading
{
    const QByteArray *bytes;
    int at = 0;
};

ssize_t readFrom(void *context, ipp_uchar_t *data, size_t wanted)
{
    auto *reading = static_cast<Reading *>(context);
    const int bytes = qMin(int(wanted), reading->bytes->size() - reading->at);
    std::memcpy(data, reading->bytes->constData() + reading->at, size_t(bytes));
    reading->at += bytes;
    return bytes;
}

} // namespace

// The request sent (whole, without waiting for a "100 Continue" first as
// libcups's own requests do) and its answer's head read.
http_status_t CupsAction::sendAndWait(const QByteArray &resource, const QByteArray &body, time_t since)
{
    // After an answer not read to its end the connection is opened again.
    // After an error answer, or on a connection closed, libcups would do it
    // itself inside the send, with waits of its own: it is done here first.
    const http_status_t last = m_http ? httpGetStatus(m_http) : HTTP_STATUS_ERROR;
    if ((m_mustReconnect || last == HTTP_STATUS_ERROR || last >= HTTP_STATUS_BAD_REQUEST || httpGetFd(m_http) < 0)
        && !reconnect())
        return HTTP_STATUS_ERROR;
    m_mustReconnect = false;
    // Cleared, so the Host field is set anew: without it cupsd answers 400
    // and closes the connection.
    httpClearFields(m_http);
    // cupsDoAuthentication only keeps what authenticates the connection (its
    // peer credentials, the local certificate): every request sends it, as
    // libcups's own requests do.
    const char *authentication = httpGetAuthString(m_http);
    if (authentication && *authentication)
        httpSetField(m_http, HTTP_FIELD_AUTHORIZATION, authentication);
    const bool post = !body.isNull();
    if (post) {
        httpSetField(m_http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(m_http, size_t(body.size()));
        if (httpPost(m_http, resource.constData()) != 0)
            return HTTP_STATUS_ERROR;
        if (httpWrite2(m_http, body.constData(), size_t(body.size())) < body.size())
            return HTTP_STATUS_ERROR;
    } else {
        char date[256];
        if (since > 0)
            httpSetField(m_http, HTTP_FIELD_IF_MODIFIED_SINCE, httpGetDateString2(since, date, sizeof date));
        if (httpGet(m_http, resource.constData()) != 0)
            return HTTP_STATUS_ERROR;
    }
    // The answer is awaited on the socket the request went out on.
    m_shared->follow(this, m_http);
    http_status_t status;
    do
        status = httpUpdate(m_http);
    while (status == HTTP_STATUS_CONTINUE);
    return status;
}

CupsAction::Answer CupsAction::exchange(const QByteArray &resource, const QByteArray &body, time_t since,
                                        qint64 maxBytes, const std::function<bool(const char *, int)> &take)
{
    Answer answer;
    if (!open())
        return answer;
    const Deadline deadline(*this);
    const char *method = body.isNull() ? "GET" : "POST";
    bool resent = false;
    int authentications = 0;
    bool upgraded = false;
    for (int send = 0; send < maxSends && answered(); ++send) {
        const http_status_t status = sendAndWait(resource, body, since);
        switch (status) {
        case HTTP_STATUS_OK:
        case HTTP_STATUS_NOT_MODIFIED:
        case HTTP_STATUS_NOT_FOUND:
            answer.date = httpGetDateTime(httpGetField(m_http, HTTP_FIELD_DATE));
            answer.status = status;
            // "Not modified" has no body.
            if (status == HTTP_STATUS_NOT_MODIFIED)
                return answer;
            // Only a 200 carries a body the caller reads; a 404's is read
            // past all the same, so the connection serves the next request.
            if (!readBody(status == HTTP_STATUS_OK ? maxBytes : readBlockBytes,
                          status == HTTP_STATUS_OK ? take : std::function<bool(const char *, int)>(), &answer))
                answer.status = HTTP_STATUS_ERROR;
            return answer;
        case HTTP_STATUS_ERROR:
            // A connection the server has closed meanwhile is opened again
            // once.
            if (resent || !answered()) {
                setUnanswered();
                return answer;
            }
            resent = true;
            m_mustReconnect = true;
            continue;
        case HTTP_STATUS_UPGRADE_REQUIRED:
            // Encryption required: asked again so, and so from now on, as
            // libcups's request loops do.
            if (upgraded || m_shared->server.encryption == HTTP_ENCRYPTION_NEVER) {
                setUnanswered();
                return answer;
            }
            upgraded = true;
            // The new connection switches at once.
            m_shared->server.setRequiresEncryption();
            m_mustReconnect = true;
            continue;
        case HTTP_STATUS_UNAUTHORIZED:
            // The local certificate or Kerberos, as libcups tries them; a
            // password is asked of nobody.
            if (++authentications <= maxAuthentications && cupsDoAuthentication(m_http, method, resource.constData()) == 0) {
                m_mustReconnect = true;
                continue;
            }
            m_mustReconnect = true;
            answer.refusal = CupsRefusal::PasswordNeeded;
            return answer;
        case HTTP_STATUS_FORBIDDEN:
            m_mustReconnect = true;
            answer.refusal = CupsRefusal::NotAllowed;
            return answer;
        default:
            // Redirects (none is followed), server errors and every other
            // answer the panel does not understand.
            m_mustReconnect = true;
            setUnanswered();
            return answer;
        }
    }
    setUnanswered();
    return answer;
}

bool CupsAction::readBody(qint64 maxBytes, const std::function<bool(const char *, int)> &take, Answer *answer)
{
    QByteArray block(readBlockBytes, Qt::Uninitialized);
    qint64 total = 0;
    ssize_t bytes;
    for (;;) {
        // onSilence tells a "try again" of the TLS layer by errno: none may
        // be left over from before the read.
        errno = 0;
        if ((bytes = httpRead2(m_http, block.data(), size_t(block.size()))) <= 0)
            break;
        total += bytes;
        if (total > maxBytes) {
            answer->tooLarge = true;
            m_mustReconnect = true;
            return true;
        }
        if (take && !take(block.constData(), int(bytes))) {
            answer->notTaken = true;
            m_mustReconnect = true;
            return true;
        }
    }
    // Ended before its length, or chunked without its last chunk: cut short.
    const bool whole = bytes == 0 && answered() && httpGetRemaining(m_http) == 0 && httpError(m_http) == 0
        && httpGetState(m_http) == HTTP_STATE_WAITING;
    if (!whole) {
        m_mustReconnect = true;
        setUnanswered();
    }
    return whole;
}

ipp_t *CupsAction::ask(ipp_t *request, const char *resource)
{
    QByteArray body;
    ippSetState(request, IPP_STATE_IDLE);
    const bool written = ippWriteIO(&body, appendTo, 1, nullptr, request) == IPP_STATE_DATA;
    ippDelete(request);
    if (!written)
        return nullptr;

    QByteArray answer;
    const Answer got = exchange(QByteArray(resource), body, 0, ippAnswerCap, [&answer](const char *data, int bytes) {
        answer.append(data, bytes);
        return true;
    });
    // A refused request refuses the action: it was the action's own
    // question. A 304 or 404, or an answer over its cap, is no IPP answer.
    if (got.refusal != CupsRefusal::None) {
        setRefused(got.refusal);
        return nullptr;
    }
    if (!got.whole() || got.status != HTTP_STATUS_OK) {
        if (answered())
            setUnanswered();
        return nullptr;
    }
    ipp_t *response = ippNew();
    Reading reading{&answer};
    if (ippReadIO(&reading, readFrom, 1, nullptr, response) != IPP_STATE_DATA) {
        ippDelete(response);
        setUnanswered();
        return nullptr;
    }
    return response;
}
