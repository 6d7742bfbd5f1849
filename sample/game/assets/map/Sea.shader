{ }

#fragment
void main() {
  vec2 p = vUv * 120.0;
  float swell = sin(p.y * 3.0 + sin(p.x * 1.3 + uTime) * 1.2) * sin(p.x * 0.9 - p.y * 0.7 + uTime * 0.6);
  oColor = vec4(vec3(0.16, 0.45, 0.62) + 0.02 * swell + 0.1 * smoothstep(0.85, 0.95, swell), 1.0);
}
