-- Requests to game_server.py: JSON payloads, each answered in order under its own command id.
local json = require "cjson"

local AppConst, Protocal, Util = ClientFramework.AppConst, ClientFramework.Protocal, ClientFramework.Util
local network = ClientFramework.NetworkManager.Ins

local Server = { LOGIN = 1, PING = 2 }

local state = "offline"
local onConnected
local awaitingReply = {}

local function connect()
  state = "connecting"
  network:SendConnect()
end

-- `callback` runs whenever the connection has been made, also after it was lost.
function Server.Connect(callback)
  AppConst.SocketAddress = Global.GetValue("GAME_SERVER_ADDRESS")
  AppConst.SocketPort = Util.GetInt(Global.GetValue("GAME_SERVER_PORT"))
  onConnected = callback
  connect()
end

-- Tells whether the request went out. `onReply` is not called when the connection is lost first.
function Server.Request(command, request, onReply)
  if state ~= "online" then return false end
  network:SendMessage(command, Util.EncodeBase64(json.encode(request)))
  table.insert(awaitingReply, onReply)
  return true
end

-- Measures `Server.latency`, in milliseconds, or connects again.
function Server.KeepAlive()
  if state == "offline" and onConnected then connect() end
  Server.Request(Server.PING, { sentAt = Util.GetTime() }, function(reply)
    Server.latency = Util.GetTime() - reply.sentAt
  end)
end

NetWork = {}

function NetWork.OnSocket(code, text)
  if code == Protocal.Connect then
    state = "online"
    onConnected()
  elseif code == Protocal.ConnectFail or code == Protocal.Exception or code == Protocal.Disconnect then
    state, awaitingReply = "offline", {}
  else
    local onReply = table.remove(awaitingReply, 1)
    if onReply then onReply(json.decode(Util.DecodeBase64(text))) end
  end
end

return Server
