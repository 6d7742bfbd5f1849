---@meta
-- Each line after a "-- broken:" line must be reported, and no other.

--- A class that is described.
---@class Game.Sample : Engine.Thing
---@field count integer How many there are.
---@field owner Engine.Thing? read-only
---@field lookup table<string, Engine.Thing[]>
---@field onDone fun(self: Game.Sample, code: integer, ...: any): boolean, string? Raised at the end.
---@operator add(Game.Sample): Game.Sample
Game.Sample = {}

---@class Engine.Thing

---@enum Game.Mode
Game.Mode = {
  --- Once only.
  Once = 0,
}

---@alias Game.Code integer|string

--- Opens it. `path` is relative to the package.
---@param path string `path` is relative to the package.
---@param mode? Game.Mode
---@param ... any
---@return Game.Code
function Game.Sample:Open(path, mode, ...) end

--- A generic names the type that a function gives back after the one it is given.
---@generic T : Engine.Thing
---@param type T
---@return T?
function Game.Sample:Find(type) end

-- broken: a type that the file does not define
---@field other Game.Missing
-- broken: a function type left open
---@field call fun(self: Game.Sample, code: integer
-- broken: no type at all
---@field empty
-- broken: a parameter name that is no Lua name
---@param 2nd integer
function Game.Sample.Close() end
-- broken: a table type without its value type
---@type table<string>
-- broken: a union that ends in nothing
---@return integer|
-- broken: a base that is not defined
---@class Game.Other : Engine.Nothing
---@param flag boolean
-- broken: a parameter that the annotation above does not name
function Game.Sample:Toggle(on) end
-- broken: a Lua keyword as a parameter
function Game.Sample:Jump(end) end
-- broken: an annotation that the server does not know
---@fieldd count integer
-- broken: a generic's name is known only to the function that follows it
---@return T
-- broken: a generic without a name
---@generic : Engine.Thing
