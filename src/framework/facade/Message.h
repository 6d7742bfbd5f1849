#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/lua/Value.h"

namespace game {

/// What a message carries: any script value (nil for nothing), or a socket event's code and text.
using MessageBody = std::variant<lua::Value, std::pair<int, std::string>>;

class IMessage {
 public:
  virtual ~IMessage() = default;
  virtual const std::string& Name() const = 0;
  virtual const MessageBody& Body() const = 0;
  virtual void setBody(MessageBody body) = 0;
  virtual const std::optional<std::string>& Type() const = 0;
  virtual void setType(std::optional<std::string> type) = 0;
  virtual std::string ToString() const = 0;
};

/// A named notification that travels through the facade.
class Message : public IMessage {
 public:
  explicit Message(std::string name, MessageBody body = {}, std::optional<std::string> type = {})
      : m_name(std::move(name)), m_type(std::move(type)), m_body(std::move(body)) {}

  const std::string& Name() const override { return m_name; }
  const MessageBody& Body() const override { return m_body; }
  void setBody(MessageBody body) override { m_body = std::move(body); }
  const std::optional<std::string>& Type() const override { return m_type; }
  void setType(std::optional<std::string> type) override { m_type = std::move(type); }
  std::string ToString() const override;

 private:
  std::string m_name;
  std::optional<std::string> m_type;
  MessageBody m_body;
};

}  // namespace game
