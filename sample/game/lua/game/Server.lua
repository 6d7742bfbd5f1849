-- Talks to game_server.py in JSON. Requests are answered in order, each under its own command id.
local json = require "cjson"

local AppConst, Protocal, Util = ClientFramework.AppConst, ClientFramework.Protocal, ClientFramework.Util
local network = ClientFramework.NetworkManager.Ins

local Server = { LOGIN = 1, PING = 2, BATTLE = 3 }

local state = "offline"
local onChanged
local awaited, listeners = {}, {}

local function connect()
  state = "connecting"
  network:SendConnect()
end

-- `callback(isOnline)` runs whenever the connection has been made or lost.
function Server.Connect(callback)
  AppConst.SocketAddress = Global.GetValue("GAME_SERVER_ADDRESS")
  AppConst.SocketPort = Util.GetInt(Global.GetValue("GAME_SERVER_PORT"))
  onChanged = callback
  connect()
end

function Server.Disconnect()
  state, awaited = "closed", {}
  network:Logout()
end

-- Tells whether the request went out. `onReply` is not called when the connection is lost first.
function Server.Request(command, request, onReply)
  if state ~= "online" then return false end
  network:SendMessage(command, Util.EncodeBase64(json.encode(request)))
  table.insert(awaited, { command = command, onReply = onReply })
  return true
end

function Server.Awaits(command)
  for _, request in ipairs(awaited) do
    if request.command == command then return true end
  end
  return false
end

-- `listener` gets the messages of this command that answer no request.
function Server.Listen(command, listener)
  listeners[command] = listener
end

-- Nothing that a screen has asked for reaches it after this.
function Server.ForgetListeners()
  listeners = {}
  for _, request in ipairs(awaited) do
    if request.command ~= Server.LOGIN then request.onReply = nil end
  end
end

-- Measures `Server.latency`, in milliseconds, or connects again.
function Server.KeepAlive()
  if state == "offline" then connect() end
  Server.Request(Server.PING, { sentAt = Util.GetTime() }, function(reply)
    Server.latency = Util.GetTime() - reply.sentAt
  end)
end

local function deliver(command, message)
  local receiver = listeners[command]
  if awaited[1] and awaited[1].command == command then receiver = table.remove(awaited, 1).onReply end
  if receiver then receiver(message) end
end

NetWork = {}

function NetWork.OnSocket(code, text)
  if code == Protocal.Connect then
    state = "online"
    onChanged(true)
  elseif code == Protocal.ConnectFail or code == Protocal.Exception or code == Protocal.Disconnect then
    state, awaited = "offline", {}
    onChanged(false)
  else
    deliver(code, json.decode(Util.DecodeBase64(text)))
  end
end

return Server
