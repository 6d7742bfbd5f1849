{ }

#fragment
// Rings of flagstones about the origin, in a meadow.
const float RADIUS = 7.0;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5); }

void main() {
  vec2 p = vPosition.xz;
  float radius = length(p), ring = floor(radius);
  float stones = 1.0 + ring * 5.0;
  float around = (atan(p.y, p.x) / 6.28318 + 0.5 + Hash(vec2(ring))) * stones;
  float toJoint = 0.5 - abs(fract(radius) - 0.5);
  if (ring > 0.0) toJoint = min(toJoint, (0.5 - abs(fract(around) - 0.5)) * 6.28318 * radius / stones);

  vec3 stone = ring == 0.0 || ring == RADIUS - 1.0 ? vec3(0.5, 0.4, 0.34) : vec3(0.52, 0.49, 0.47);
  stone *= 0.86 + 0.2 * Hash(vec2(ring, mod(floor(around), stones)));
  stone *= mix(0.55, 1.0, smoothstep(0.0, 0.06, toJoint));
  vec3 grass = vec3(0.2, 0.36, 0.22) * (1.0 + 0.1 * sin(p.x * 1.3 + 2.0 * sin(p.y * 0.9)) * sin(p.y * 1.7));

  vec3 color = mix(stone, grass, smoothstep(RADIUS - 0.03, RADIUS + 0.03, radius));
  oColor = vec4(Fogged(color * Lighting() * mix(1.1, 0.6, smoothstep(2.0, 12.0, radius))), 1.0);
}
